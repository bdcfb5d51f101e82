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

/// A stored 32-bit integer; its text is decimal. ++ and -- set the value plus or minus one (wrapping) through
/// `SetValue`, so the change notifies and auto-saves.
class PersistentIntVariable final : public APersistentStructVariable<int32_t>
{
public:
    explicit operator int32_t() { return GetValue(); }
    explicit operator float() { return static_cast<float>(GetValue()); }
    PersistentIntVariable& operator++()
    {
        SetValue(Engine::WrappingAdd<int32_t>(GetValue(), 1));
        return *this;
    }
    PersistentIntVariable& operator--()
    {
        SetValue(Engine::WrappingSub<int32_t>(GetValue(), 1));
        return *this;
    }
};

/// A stored 64-bit integer; its text is decimal. ++ and -- as for the 32-bit one.
class PersistentLongVariable final : public APersistentStructVariable<int64_t>
{
public:
    explicit operator int64_t() { return GetValue(); }
    PersistentLongVariable& operator++()
    {
        SetValue(Engine::WrappingAdd<int64_t>(GetValue(), 1));
        return *this;
    }
    PersistentLongVariable& operator--()
    {
        SetValue(Engine::WrappingSub<int64_t>(GetValue(), 1));
        return *this;
    }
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
