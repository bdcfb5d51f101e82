/*
 * Adds and subtracts the unmasked values, wrapping at the int32_t limits, and masks the result
 * again.
 */
#include "data/protected/SInt.h"

#include "platform/text/IntegerMath.h"

namespace Vesk::DataStructures::Protected
{
SInt SInt::operator+(SInt other) const { return SInt(Engine::WrappingAdd(Value(), other.Value())); }

SInt SInt::operator-(SInt other) const { return SInt(Engine::WrappingSub(Value(), other.Value())); }

} // namespace Vesk::DataStructures::Protected
