/*
 * Derives new float ranges from an existing one by replacing or shifting its limits. The source is
 * taken by const reference and the result is returned by value, so a caller has to use the return
 * value to see the change.
 */
#include "data/ranges/FloatRangeExtensionMethods.h"

namespace Vesk::DataStructures::FloatRangeExtensionMethods
{

FloatRange WithLower(const FloatRange& range, float lower) { return FloatRange(lower, range.UpperLimit); }

FloatRange WithUpper(const FloatRange& range, float upper) { return FloatRange(range.LowerLimit, upper); }

FloatRange WithLowerPlus(const FloatRange& range, float additionToLower)
{
    return FloatRange(range.LowerLimit + additionToLower, range.UpperLimit);
}

FloatRange WithUpperPlus(const FloatRange& range, float additionToUpper)
{
    return FloatRange(range.LowerLimit, range.UpperLimit + additionToUpper);
}

FloatRange WithLowerUpper(const FloatRange& /*range*/, float lower, float upper) { return FloatRange(lower, upper); }

} // namespace Vesk::DataStructures::FloatRangeExtensionMethods
