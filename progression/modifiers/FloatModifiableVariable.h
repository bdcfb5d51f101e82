#pragma once

#include <string>

#include "progression/modifiers/FloatModifierType.h"
#include "progression/modifiers/ModifierRecords.h"

namespace Vesk::Modifiers
{

/// One modifier record of a float variable.
struct FloatModifierRecord
{
    /// The modifier's key (its identifier).
    std::string Key;
    /// The provider the record is filed under; null for a record set by code.
    const IModifierProvider* Provider = nullptr;
    /// The modifier's value.
    float Value = 0.0f;
    /// How the value applies.
    FloatModifierType Type = FloatModifierType::Flat;
};

/// A float stat: current value = (product of `Multiplier` values) x (1 + sum of `AdditivePercentage` values / 100 +
/// sum of `AdditiveFraction` values) x (base value + sum of `Flat` values).
class FloatModifiableVariable : public Detail::ModifierRecords<FloatModifierRecord>
{
public:
    /// A stat of `baseValue` without modifiers.
    explicit FloatModifiableVariable(float baseValue = 0.0f);

    /// The value before modifiers.
    float BaseValue() const { return _baseValue; }
    /// Sets the base value and recomputes the current value.
    void SetBaseValue(float value);
    /// The value with every record applied.
    float CurrentValue() const { return _currentValue; }
    /// The current value.
    operator float() const { return _currentValue; }

    /// Adds or replaces the record of `key` set by code (no provider).
    void SetModifier(std::string key, float value, FloatModifierType modifierType);
    /// Adds or replaces the record of `key` filed under `provider`.
    void SetModifier(std::string key, const IModifierProvider* provider, float value, FloatModifierType modifierType);

    /// Recomputes the current value; a record of no known type changes nothing.
    void Refresh() override;

private:
    float _baseValue;
    float _currentValue;
};

} // namespace Vesk::Modifiers
