#pragma once

#include <utility>

#include "data/observables/AObservable.h"
#include "data/observables/ValueEquality.h"

namespace Vesk::DataStructures::Observables
{

/// An observable that keeps its value and notifies only when a write changes it (see ValuesEqual).
template <class T> class Observable : public AObservable<T>
{
public:
    /// Holds T's default.
    Observable() = default;
    /// Holds `value`; nobody is told.
    explicit Observable(T value) : m_Value(std::move(value)) {}
    /// Holds T's default, with `onValueChange` subscribed.
    explicit Observable(const ValueChanged<T>& onValueChange) { this->AddOnChange(onValueChange); }
    /// Holds `value`, with `onValueChange` subscribed; nobody is told.
    Observable(T value, const ValueChanged<T>& onValueChange) : m_Value(std::move(value))
    {
        this->AddOnChange(onValueChange);
    }

protected:
    bool StoreValue(const T& newValue) override
    {
        if (ValuesEqual(m_Value, newValue))
            return false;
        m_Value = newValue;
        return true;
    }
    T GetValue() const override { return m_Value; }

private:
    T m_Value{};
};

} // namespace Vesk::DataStructures::Observables
