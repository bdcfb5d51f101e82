#pragma once

#include <cstdint>
#include <string>

#include "progression/modifiers/ModifierRecords.h"

namespace Vesk::Modifiers
{

/// One modifier record of an int variable.
struct IntModifierRecord
{
    /// The modifier's key (its identifier).
    std::string Key;
    /// The provider the record is filed under; null for a record set by code.
    const IModifierProvider* Provider = nullptr;
    /// The amount added.
    int32_t Value = 0;
};

/// An int stat: current value = base value + sum of the record values, held within the 32-bit range.
class IntModifiableVariable : public Detail::ModifierRecords<IntModifierRecord>
{
public:
    /// A stat of `baseValue` without modifiers.
    explicit IntModifiableVariable(int32_t baseValue = 0);

    /// The value before modifiers.
    int32_t BaseValue() const { return _baseValue; }
    /// Sets the base value and recomputes the current value.
    void SetBaseValue(int32_t value);
    /// The value with every record applied.
    int32_t CurrentValue() const { return _currentValue; }
    /// The current value.
    operator int32_t() const { return _currentValue; }

    /// Adds or replaces the record of `key` set by code (no provider).
    void SetModifier(std::string key, int32_t value);
    /// Adds or replaces the record of `key` filed under `provider`.
    void SetModifier(std::string key, const IModifierProvider* provider, int32_t value);

    /// Recomputes the current value; a sum past the 32-bit range stops at its end rather than wrapping round.
    void Refresh() override;

private:
    int32_t _baseValue;
    int32_t _currentValue;
};

} // namespace Vesk::Modifiers
