#pragma once

#include <utility>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"
#include "utils/fields/AssetValueReader.h"

namespace Cogfront
{

/// A value with a change signal (a unit's health): every write stores the value, then dispatches `ValueChanged`
/// with it, also when it equals the old one, so listeners that read `Value` see the new value.
template <class T> class AObservable : public Engine::Object, public Engine::IAssetFieldReader
{
public:
    const T& Value() const { return m_Value; }
    /// Stores `value`, then dispatches ValueChanged(value).
    void SetValue(T value)
    {
        m_Value = std::move(value);
        // A listener may write again: it gets a nested dispatch, and the copy keeps this one's argument.
        const T dispatched = m_Value;
        _valueChanged.Dispatch(dispatched);
    }
    /// The signal, with the new value.
    Engine::Signal<T>& ValueChanged() { return _valueChanged; }
    operator T() const { return m_Value; }

    /// Reads "_Value" (without dispatching).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        Vesk::Utils::ReadAssetValue(fields, "_Value", m_Value, context);
    }

protected:
    AObservable() = default;

private:
    T m_Value{};
    Engine::Signal<T> _valueChanged;
};

} // namespace Cogfront
