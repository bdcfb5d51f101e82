#pragma once

#include <utility>

#include "data/observables/AObservable.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::DataStructures::Observables
{

/// An observable over a value its owner keeps: reads go through the getter, writes through the setter, and every
/// write notifies, also one that writes the value already there.
template <class T> class ObservableProperty : public AObservable<T>
{
public:
    /// Reads through `getter` and writes through `setter`; either may be empty.
    ObservableProperty(Getter<T> getter, Setter<T> setter) : _getter(std::move(getter)), _setter(std::move(setter)) {}

    /// Replaces both accessors; nobody is told.
    void MapAccessors(Getter<T> getter, Setter<T> setter)
    {
        _getter = std::move(getter);
        _setter = std::move(setter);
    }

    /// With a getter: its value and true; without: T's default and false.
    bool TryGetValue(T& value) const
    {
        if (!_getter)
        {
            value = T{};
            return false;
        }
        value = _getter();
        return true;
    }
    /// With a setter: writes `value` through it without notifying and answers true; without: false.
    bool TrySetValue(const T& value)
    {
        if (!_setter)
            return false;
        _setter(value);
        return true;
    }

    /// Tells the disposal handlers, drops every handler and both accessors; the value behind the setter stays.
    void Dispose() override
    {
        this->DisposeHandlers();
        _getter = {};
        _setter = {};
    }

protected:
    bool StoreValue(const T& newValue) override
    {
        if (!_setter)
            throw Engine::NullReferenceException();
        _setter(newValue);
        return true;
    }
    T GetValue() const override
    {
        if (!_getter)
            throw Engine::NullReferenceException();
        return _getter();
    }

private:
    Getter<T> _getter;
    Setter<T> _setter;
};

} // namespace Vesk::DataStructures::Observables
