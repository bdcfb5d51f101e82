/*
 * Keeps an int stat's current value ready for reading. A new base value and every record change
 * end in Refresh, which sums afresh from the base: base 10 with records 5 and -3 gives 12.
 */
#include "progression/modifiers/IntModifiableVariable.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Vesk::Modifiers
{

// Without records the current value is the base, so no Refresh is needed.
IntModifiableVariable::IntModifiableVariable(int32_t baseValue) : _baseValue(baseValue), _currentValue(baseValue) {}

void IntModifiableVariable::SetBaseValue(int32_t value)
{
    _baseValue = value;
    Refresh();
}

void IntModifiableVariable::SetModifier(std::string key, int32_t value) { SetModifier(std::move(key), nullptr, value); }

void IntModifiableVariable::SetModifier(std::string key, const IModifierProvider* provider, int32_t value)
{
    SetRecord(IntModifierRecord{std::move(key), provider, value});
}

void IntModifiableVariable::Refresh()
{
    // 64 bits hold the sum of any 2^32 records of 32 bits, so only the result needs bounding.
    int64_t sum = _baseValue;
    for (const IntModifierRecord& record : Records())
        sum += record.Value;
    // Bounded before the cast: 2147483647 plus a record of 1 stays 2147483647.
    _currentValue = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace Vesk::Modifiers
