#pragma once

// The stored observables of the five basic value types.

#include <cstdint>

#include "data/observables/Observable.h"

namespace Vesk::DataStructures::Observables::BaseTypes
{

/// A stored observable bool.
class OBool : public Observable<bool>
{
public:
    using Observable::Observable;
};

/// A stored observable 32-bit integer.
class OInt : public Observable<int32_t>
{
public:
    using Observable::Observable;
};

/// A stored observable 64-bit integer.
class OLong : public Observable<int64_t>
{
public:
    using Observable::Observable;
};

/// A stored observable 32-bit float.
class OFloat : public Observable<float>
{
public:
    using Observable::Observable;
};

/// A stored observable 64-bit float.
class ODouble : public Observable<double>
{
public:
    using Observable::Observable;
};

} // namespace Vesk::DataStructures::Observables::BaseTypes
