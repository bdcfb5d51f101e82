#pragma once

#include <utility>

#include "currency/model/ACurrencyPocket.h"

namespace Vesk::CurrencySystem
{

/// The pocket whose real value is a protected number TProtected kept in memory and in its record TSO (which
/// offers Value() and SetValue(TProtected)). The common part of the int and the double pocket.
template <class T, class TProtected, class TSO> class ProtectedCurrencyPocket : public ACurrencyPocket<T>
{
public:
    using Entry = typename ACurrencyPocket<T>::Entry;
    using ACurrencyPocket<T>::Add;
    using ACurrencyPocket<T>::Subtract;
    using ACurrencyPocket<T>::Set;

    T Value() const override { return _value.Value(); }
    Engine::Ptr<ACurrencyPocketSO> PocketSO() const override { return _pocketSO; }

    /// The forms over an amount already protected.
    Entry Add(TProtected value) { return Add(value.Value()); }
    Entry Subtract(TProtected value) { return Subtract(value.Value()); }
    Entry Set(TProtected value) { return Set(value.Value()); }

    void Dispose() override
    {
        ACurrencyPocket<T>::Dispose();
        _pocketSO.reset();
    }

protected:
    ProtectedCurrencyPocket(Engine::Ptr<ACurrencyDefinition<T>> definition, Engine::Ptr<TSO> pocketSO,
                            typename ACurrencyPocket<T>::SaveObjectRef saveObject)
        : ACurrencyPocket<T>(std::move(definition), std::move(saveObject)), _pocketSO(std::move(pocketSO))
    {
        if (_pocketSO)
            _value = _pocketSO->Value();
    }

    void Store(T value) override
    {
        _value = TProtected(value);
        StoreRecordUnheld(_value);
    }

    // The real-value halves of a wallet's change that holds the pocket's save object (held, a Root of a link that
    // SavesTo it) for the change; without one the pocket finds it.
    T StoreAddedHeld(T value, const Saving::ASaveObject* held)
    {
        return this->StoreAddedTo(_value.Value(), value, [this, held](T updated) { StoreHeld(updated, held); });
    }
    T StoreSubtractedHeld(T value, const Saving::ASaveObject* held)
    {
        return this->StoreSubtractedFrom(_value.Value(), value, [this, held](T updated) { StoreHeld(updated, held); });
    }
    T StoreSetHeld(T value, const Saving::ASaveObject* held)
    {
        return this->StoreSetFrom(_value.Value(), value, [this, held](T updated) { StoreHeld(updated, held); });
    }
    /// True when link leads to the save object this pocket's record belongs to.
    bool SavesTo(const SaveObjectLink& link) const { return this->_link.SameRoot(link); }

    friend class Wallet;

    void StoreHeld(T value, const Saving::ASaveObject* held)
    {
        const TProtected stored(value);
        _value = stored;
        // The held object's write takes its own closure of the record and the value: shared with the other way,
        // which passes it out of line, it would live in memory on this path too.
        if (held != nullptr) [[likely]]
        {
            TSO* const record = _pocketSO.get();
            held->ChangeFromMainThread([record, stored] {
                if (record != nullptr)
                    record->SetValue(stored);
            });
        }
        else
            StoreRecordUnheld(stored);
    }
    // The record written through the pocket's own link.
    [[gnu::noinline]] void StoreRecordUnheld(TProtected stored)
    {
        this->_link.ChangeRecords([this, stored] {
            if (_pocketSO)
                _pocketSO->SetValue(stored);
        });
    }

    TProtected _value;
    Engine::Ptr<TSO> _pocketSO;
};

} // namespace Vesk::CurrencySystem
