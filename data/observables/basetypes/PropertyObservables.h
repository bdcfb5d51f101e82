#pragma once

// The getter/setter observables of the five basic value types.

#include <cstdint>

#include "data/observables/ObservableProperty.h"

namespace Vesk::DataStructures::Observables::BaseTypes
{

/// A getter/setter observable bool.
class OPBool : public ObservableProperty<bool>
{
public:
    using ObservableProperty::ObservableProperty;
};

/// A getter/setter observable 32-bit integer.
class OPInt : public ObservableProperty<int32_t>
{
public:
    using ObservableProperty::ObservableProperty;
};

/// A getter/setter observable 64-bit integer.
class OPLong : public ObservableProperty<int64_t>
{
public:
    using ObservableProperty::ObservableProperty;
};

/// A getter/setter observable 32-bit float.
class OPFloat : public ObservableProperty<float>
{
public:
    using ObservableProperty::ObservableProperty;
};

/// A getter/setter observable 64-bit float.
class OPDouble : public ObservableProperty<double>
{
public:
    using ObservableProperty::ObservableProperty;
};

} // namespace Vesk::DataStructures::Observables::BaseTypes
