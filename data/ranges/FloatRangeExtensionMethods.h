#pragma once

#include "data/ranges/FloatRange.h"

namespace Vesk::DataStructures::FloatRangeExtensionMethods
{

/// (lower, range's upper).
FloatRange WithLower(const FloatRange& range, float lower);
/// (range's lower, upper).
FloatRange WithUpper(const FloatRange& range, float upper);
/// (range's lower + additionToLower, range's upper).
FloatRange WithLowerPlus(const FloatRange& range, float additionToLower);
/// (range's lower, range's upper + additionToUpper).
FloatRange WithUpperPlus(const FloatRange& range, float additionToUpper);
/// (lower, upper).
FloatRange WithLowerUpper(const FloatRange& range, float lower, float upper);

} // namespace Vesk::DataStructures::FloatRangeExtensionMethods
