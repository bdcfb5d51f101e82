#pragma once

// The persistent variables of bool, 32- and 64-bit integers and 32- and 64-bit floats.

#include <cstdint>

#include "data/variables/persistent/APersistentStructVariable.h"
#include "platform/text/IntegerMath.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A stored bool; its text is true or false.
class PersistentBoolVariable final : public APersistentStructVariable<bool>
{
public:
    explicit operator bool() { return GetValue(); }
};

/// A stored integer counter: ++ and -- set the value plus or minus one (wrapping) through `SetValue`, so an unread
/// variable is read first and the change notifies and auto-saves.
template <class T, class Self> class APersistentCounterVariable : public APersistentStructVariable<T>
{
public:
    explicit operator T() { return this->GetValue(); }
    Self& operator++()
    {
        this->SetValue(Engine::WrappingAdd<T>(this->GetValue(), 1));
        return static_cast<Self&>(*this);
    }
    Self& operator--()
    {
        this->SetValue(Engine::WrappingSub<T>(this->GetValue(), 1));
        return static_cast<Self&>(*this);
    }
};

/// A stored 32-bit integer; its text is decimal.
class PersistentIntVariable final : public APersistentCounterVariable<int32_t, PersistentIntVariable>
{
public:
    explicit operator float() { return static_cast<float>(GetValue()); }
};

/// A stored 64-bit integer; its text is decimal.
class PersistentLongVariable final : public APersistentCounterVariable<int64_t, PersistentLongVariable>
{
};

/// A stored 32-bit float; its text is the shortest JSON number that reads back to it (NaN and the infinities as the
/// strings "NaN", "Infinity", "-Infinity").
class PersistentFloatVariable final : public APersistentStructVariable<float>
{
public:
    explicit operator float() { return GetValue(); }
};

/// A stored 64-bit float; its text as for the 32-bit one.
class PersistentDoubleVariable final : public APersistentStructVariable<double>
{
public:
    explicit operator double() { return GetValue(); }
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
