#pragma once

// A pocket holds one currency's balance in one wallet: the real value (saved, spent) and the display value (what the
// screen shows, moved later so that views can animate a gain). `ACurrencyPocket<>` is the untyped view,
// `ACurrencyPocket<T>` the pocket of a number type; `CurrencyPocketChangeEntry<T>` is the change a real-value
// operation yields, to be applied to the display value or animated.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/ACurrencyDefinition.h"
#include "currency/model/CurrencyAmount.h"
#include "currency/model/CurrencyChange.h"
#include "currency/model/ICurrencyAnimatedChangeHandler.h"
#include "currency/model/IUpdateCurrencyDisplayValue.h"
#include "currency/model/SaveObjectLink.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "utils/arithmetic/Operator.h"

namespace Vesk::CurrencySystem
{

class ACurrencyPocketSO;
class Wallet;
template <class T = void> class ACurrencyPocket;
template <class T> struct CurrencyPocketChangeEntry;

template <> class ACurrencyPocket<void> : public Engine::Object
{
public:
    using SaveObjectRef = Engine::Weak<Saving::Dirty::ISaveObjectDirty>;

    /// The currency (none once disposed).
    virtual Engine::Ptr<ABaseCurrencyDefinition> Definition() const = 0;
    /// The save object the owning wallet marks dirty (none once disposed or when there is none).
    Engine::Ptr<Saving::Dirty::ISaveObjectDirty> Saving() const { return _link.Lock(); }
    /// The pocket's record in the save file.
    virtual Engine::Ptr<ACurrencyPocketSO> PocketSO() const = 0;
    /// The real value as a new amount.
    virtual Engine::Ptr<ICurrencyAmount<>> CurrencyAmount() const = 0;
    /// The display value as a new amount.
    virtual Engine::Ptr<ICurrencyAmount<>> DisplayCurrencyAmount() const = 0;
    /// Sets the real value to zero.
    virtual void SetToZero() = 0;
    /// Sets the real value to zero and hands out the pending display update.
    virtual void SetToZero(Engine::Ptr<IUpdateCurrencyDisplayValue>& update) = 0;
    /// Display value := real value (through the announced setter when dispatchChangeEvent).
    virtual void SyncDisplayValue(bool dispatchChangeEvent) = 0;
    /// Appends "<UniqueID>:<real value>".
    virtual void Print(std::string& builder) const = 0;
    /// Forgets the currency and the save object and drops the handlers; a disposed pocket is not used again.
    virtual void Dispose() = 0;

protected:
    explicit ACurrencyPocket(SaveObjectRef saveObject) : _link(std::move(saveObject)) {}

    SaveObjectLink _link;
};

template <class T> class ACurrencyPocket : public ACurrencyPocket<>
{
public:
    using Change = CurrencyChange<T>;
    using Entry = CurrencyPocketChangeEntry<T>;
    using Handler = ICurrencyAnimatedChangeHandler<T>;
    /// Raised with (pocket, change); the change is the raiser's, read only during the call.
    using ChangeSignal = Engine::Signal<ACurrencyPocket<T>*, const Change&>;

    Engine::Ptr<ABaseCurrencyDefinition> Definition() const override { return _definition; }
    /// The currency, typed.
    const Engine::Ptr<ACurrencyDefinition<T>>& TypedDefinition() const { return _definition; }

    /// The real value.
    virtual T Value() const = 0;
    /// Real value += v (saturated for int); the save record follows at once.
    virtual Entry Add(T value);
    /// Real value -= v; nothing stops it going below zero.
    virtual Entry Subtract(T value);
    /// Real value := v.
    virtual Entry Set(T value);
    /// Display value := v, announced (also when unchanged).
    virtual void SetDisplayValue(T value);
    /// Raises the real-change signal for delta and answers the valid entry.
    virtual Entry DispatchChange(T changeDelta);

    /// The display value.
    T DisplayValue() const { return _displayValue; }
    /// Raised on every change of the real value.
    ChangeSignal& SignalOnCurrencyChange() { return _signalOnCurrencyChange; }
    /// Raised on every announced change of the display value.
    ChangeSignal& SignalOnCurrencyDisplayValueChange() { return _signalOnCurrencyDisplayValueChange; }

    Engine::Ptr<ICurrencyAmount<>> CurrencyAmount() const override { return CurrencyAmountCast(); }
    Engine::Ptr<ICurrencyAmount<>> DisplayCurrencyAmount() const override { return DisplayCurrencyCast(); }
    Engine::Ptr<ICurrencyAmount<T>> CurrencyAmountCast() const
    {
        return Vesk::CurrencySystem::CurrencyAmount<>::CreateNew<T>(_definition, Value());
    }
    Engine::Ptr<ICurrencyAmount<T>> DisplayCurrencyCast() const
    {
        return Vesk::CurrencySystem::CurrencyAmount<>::CreateNew<T>(_definition, _displayValue);
    }

    void SetToZero() override { Set(Vesk::Utils::NumericUtils::Operator<>::Zero<T>()); }
    void SetToZero(Engine::Ptr<IUpdateCurrencyDisplayValue>& update) override;
    void SyncDisplayValue(bool dispatchChangeEvent) override
    {
        if (dispatchChangeEvent)
            SetDisplayValue(Value());
        else
            _displayValue = Value();
    }
    void Print(std::string& builder) const override
    {
        builder += _definition ? _definition->UniqueID() : std::string();
        builder += ':';
        builder += Utils::GenericCurrencyUtility<>::FormatNumber<T>(Value(), false);
    }

    /// A valid entry of (delta, newValue) without touching the real value or raising anything.
    Entry GetFakeChangeEntry(T changeDelta, T newValue);
    /// Display value += the change's delta; answers the new display value.
    T ApplyChangeToDisplayValue(const Change& change) { return AddDisplayValue(change.ChangeDelta); }
    T AddDisplayValue(T value)
    {
        SetDisplayValue(CurrencyArithmetic::Add<T>(_displayValue, value));
        return _displayValue;
    }
    T SubtractDisplayValue(T value)
    {
        SetDisplayValue(CurrencyArithmetic::Subtract<T>(_displayValue, value));
        return _displayValue;
    }
    /// Display value -= v without any signal.
    T SubtractDisplayValueWithoutAnimation(T value)
    {
        _displayValue = CurrencyArithmetic::Subtract<T>(_displayValue, value);
        return _displayValue;
    }

    /// Appends a handler unless it is registered already. Handlers are not owned: each unregisters before it goes.
    void RegisterCurrencyAnimatedChangeHandler(Handler* handler)
    {
        if (handler == nullptr)
            return;
        for (Handler* registered : _currencyAnimatedChangeHandlers)
            if (registered == handler)
                return;
        _currencyAnimatedChangeHandlers.push_back(handler);
    }
    void UnregisterCurrencyAnimatedChangeHandler(Handler* handler)
    {
        std::erase(_currencyAnimatedChangeHandlers, handler);
    }
    /// Asks every handler in order (all of them); true when any took the change. Two or more takers would move the
    /// display value twice: that is logged.
    bool TryPerformCurrencyAnimatedChange(const CurrencyAnimatedChange<T>& change)
    {
        int takers = 0;
        // By index, read afresh: a handler must not change the list, but if it does nothing dangles.
        for (size_t index = 0; index < _currencyAnimatedChangeHandlers.size(); ++index)
            if (_currencyAnimatedChangeHandlers[index]->TryHandleCurrencyAnimatedChange(*this, change))
                ++takers;
        if (takers > 1)
            VDEBUG_LOG_WARNING(
                Core::LogHeader::Of(*this) + std::to_string(takers) + " handlers took the animated change of '" +
                (_definition ? _definition->UniqueID() : std::string()) + "': its display value moves more than once");
        return takers > 0;
    }

    void Dispose() override
    {
        _definition.reset();
        _link.Reset();
        _currencyAnimatedChangeHandlers.clear();
        _signalOnCurrencyChange.RemoveAllListeners();
        _signalOnCurrencyDisplayValueChange.RemoveAllListeners();
    }

protected:
    ACurrencyPocket(Engine::Ptr<ACurrencyDefinition<T>> definition, SaveObjectRef saveObject)
        : ACurrencyPocket<>(std::move(saveObject)), _definition(std::move(definition))
    {
    }

    /// Stores a new real value in the pocket and its record (under the save object's lock while a background
    /// operation may use the object).
    virtual void Store(T value) = 0;

    // The real-value halves of Add, Subtract and Set: the value and its record change; answers the delta.
    T StoreAdded(T value);
    T StoreSubtracted(T value);
    T StoreSet(T value);
    // The same from the real value old, stored by store(newValue).
    template <class StoreValue> static T StoreAddedTo(T old, T value, StoreValue&& store)
    {
        if constexpr (std::is_same_v<T, int32_t>)
        {
            // An exact int sum (the usual case) moved the value by the amount itself.
            T updated = 0;
            if (Engine::TryCheckedAdd(old, value, updated)) [[likely]]
            {
                store(updated);
                return value;
            }
        }
        const T updated = CurrencyArithmetic::Add<T>(old, value);
        store(updated);
        return CurrencyArithmetic::Subtract<T>(updated, old);
    }
    template <class StoreValue> static T StoreSubtractedFrom(T old, T value, StoreValue&& store)
    {
        if constexpr (std::is_same_v<T, int32_t>)
        {
            // After an exact int difference, updated - old is 0 - value (saturated and logged alike for the one
            // amount it does not fit, the lowest int).
            T updated = 0;
            if (Engine::TryCheckedSub(old, value, updated)) [[likely]]
            {
                store(updated);
                return CurrencyArithmetic::Subtract<T>(0, value);
            }
        }
        const T updated = CurrencyArithmetic::Subtract<T>(old, value);
        store(updated);
        return CurrencyArithmetic::Subtract<T>(updated, old);
    }
    template <class StoreValue> static T StoreSetFrom(T old, T value, StoreValue&& store)
    {
        store(value);
        return CurrencyArithmetic::Subtract<T>(value, old);
    }
    // The other half: the change of delta against the display value, raised on the real-change signal (unless
    // announce is false: a wallet that knows the dispatch would do nothing).
    Change RaiseChange(T changeDelta, bool announce = true);
    // The same with the signal's dispatch inlined, for the wallet's change of a plain pocket, its one hot caller.
    [[gnu::always_inline]] Change RaiseChangeInline(T changeDelta, bool announce)
    {
        const Change change(changeDelta, _displayValue);
        // The member signal is exactly ChangeSignal: DispatchInline is its Dispatch.
        if (announce)
            _signalOnCurrencyChange.DispatchInline(this, change);
        return change;
    }
    // SetDisplayValue's own steps, the signal only when announce is true.
    void ShowDisplayValue(T value, bool announce)
    {
        const T old = _displayValue;
        _displayValue = value;
        if (announce)
            _signalOnCurrencyDisplayValueChange.Dispatch(this,
                                                         Change(CurrencyArithmetic::Subtract<T>(value, old), value));
    }

    // A wallet applies the changes of its plain pockets without the entry (see Wallet::ChangeAndApply).
    friend class Wallet;

    Engine::Ptr<ACurrencyPocket<T>> Self() { return std::static_pointer_cast<ACurrencyPocket<T>>(shared_from_this()); }

    T _displayValue{};
    std::vector<Handler*> _currencyAnimatedChangeHandlers;
    ChangeSignal _signalOnCurrencyChange;
    ChangeSignal _signalOnCurrencyDisplayValueChange;
    Engine::Ptr<ACurrencyDefinition<T>> _definition;
};

/// The change a real-value operation made (or a fake one), kept by its holder until applied or animated.
template <class T> struct CurrencyPocketChangeEntry final : public IUpdateCurrencyDisplayValue
{
    CurrencyPocketChangeEntry() = default;
    CurrencyPocketChangeEntry(Vesk::CurrencySystem::CurrencyChange<T> change, Engine::Ptr<ACurrencyPocket<T>> pocket,
                              bool isValid = true)
        : _isValid(isValid), CurrencyChange(change), Pocket(std::move(pocket))
    {
    }
    CurrencyPocketChangeEntry(const CurrencyPocketChangeEntry&) = default;
    CurrencyPocketChangeEntry(CurrencyPocketChangeEntry&&) noexcept = default;
    CurrencyPocketChangeEntry& operator=(const CurrencyPocketChangeEntry&) = default;
    CurrencyPocketChangeEntry& operator=(CurrencyPocketChangeEntry&&) noexcept = default;

    /// The all-empty entry: not valid, no pocket.
    static CurrencyPocketChangeEntry GetInvalid() { return {}; }

    bool _isValid = false;
    Vesk::CurrencySystem::CurrencyChange<T> CurrencyChange;
    Engine::Ptr<ACurrencyPocket<T>> Pocket;

    Engine::Ptr<ACurrencyPocket<>> CurrencyPocket() const override { return Pocket; }
    bool IsValid() const override { return _isValid; }
    void ApplyToDisplayValue() override
    {
        if (_isValid && Pocket)
            Pocket->ApplyChangeToDisplayValue(CurrencyChange);
    }
    void Animate(std::optional<Engine::Vector3> fromPosition, float delay = 0.0f) override
    {
        if (!_isValid || !Pocket)
            return;
        if (!Pocket->TryPerformCurrencyAnimatedChange(CurrencyAnimatedChange<T>(CurrencyChange, fromPosition, delay)))
            ApplyToDisplayValue();
    }
    void Animate(const Engine::Ptr<Engine::Transform>& transform, float delay = 0.0f) override;
    void Animate(const Engine::Ptr<Engine::Component>& targetComponent, float delay = 0.0f) override;
    void Animate(const Engine::Ptr<Engine::GameObject>& targetObject, float delay = 0.0f) override;
};

namespace Detail
{
/// The world position of a transform, none without one.
std::optional<Engine::Vector3> WorldPosition(const Engine::Ptr<Engine::Transform>& transform);
/// The transform of a component or a scene object (ArgumentNullException naming the argument when missing).
Engine::Ptr<Engine::Transform> TransformOf(const Engine::Ptr<Engine::Component>& component);
Engine::Ptr<Engine::Transform> TransformOf(const Engine::Ptr<Engine::GameObject>& object);
} // namespace Detail

template <class T>
void CurrencyPocketChangeEntry<T>::Animate(const Engine::Ptr<Engine::Transform>& transform, float delay)
{
    Animate(Detail::WorldPosition(transform), delay);
}
template <class T>
void CurrencyPocketChangeEntry<T>::Animate(const Engine::Ptr<Engine::Component>& targetComponent, float delay)
{
    Animate(Detail::WorldPosition(Detail::TransformOf(targetComponent)), delay);
}
template <class T>
void CurrencyPocketChangeEntry<T>::Animate(const Engine::Ptr<Engine::GameObject>& targetObject, float delay)
{
    Animate(Detail::WorldPosition(Detail::TransformOf(targetObject)), delay);
}

template <class T> CurrencyPocketChangeEntry<T> ACurrencyPocket<T>::Add(T value)
{
    return DispatchChange(StoreAdded(value));
}

template <class T> CurrencyPocketChangeEntry<T> ACurrencyPocket<T>::Subtract(T value)
{
    return DispatchChange(StoreSubtracted(value));
}

template <class T> CurrencyPocketChangeEntry<T> ACurrencyPocket<T>::Set(T value)
{
    return DispatchChange(StoreSet(value));
}

template <class T> T ACurrencyPocket<T>::StoreAdded(T value)
{
    return StoreAddedTo(Value(), value, [this](T updated) { Store(updated); });
}

template <class T> T ACurrencyPocket<T>::StoreSubtracted(T value)
{
    return StoreSubtractedFrom(Value(), value, [this](T updated) { Store(updated); });
}

template <class T> T ACurrencyPocket<T>::StoreSet(T value)
{
    return StoreSetFrom(Value(), value, [this](T updated) { Store(updated); });
}

template <class T> void ACurrencyPocket<T>::SetDisplayValue(T value) { ShowDisplayValue(value, true); }

template <class T> CurrencyPocketChangeEntry<T> ACurrencyPocket<T>::DispatchChange(T changeDelta)
{
    return Entry(RaiseChange(changeDelta), Self());
}

template <class T> CurrencyChange<T> ACurrencyPocket<T>::RaiseChange(T changeDelta, bool announce)
{
    const Change change(changeDelta, _displayValue);
    if (announce)
        _signalOnCurrencyChange.Dispatch(this, change);
    return change;
}

template <class T> void ACurrencyPocket<T>::SetToZero(Engine::Ptr<IUpdateCurrencyDisplayValue>& update)
{
    update = std::make_shared<Entry>(Set(Vesk::Utils::NumericUtils::Operator<>::Zero<T>()));
}

template <class T> CurrencyPocketChangeEntry<T> ACurrencyPocket<T>::GetFakeChangeEntry(T changeDelta, T newValue)
{
    return Entry(Change(changeDelta, newValue), Self());
}

} // namespace Vesk::CurrencySystem
