/*
 * Keeps a float stat's current value in step with its base value and modifier records. The value
 * is computed in Refresh and stored, so reading it costs no pass over the records.
 */
#include "progression/modifiers/FloatModifiableVariable.h"

#include <utility>

namespace Vesk::Modifiers
{

FloatModifiableVariable::FloatModifiableVariable(float baseValue) : _baseValue(baseValue), _currentValue(baseValue) {}

void FloatModifiableVariable::SetBaseValue(float value)
{
    _baseValue = value;
    Refresh();
}

void FloatModifiableVariable::SetModifier(std::string key, float value, FloatModifierType modifierType)
{
    SetModifier(std::move(key), nullptr, value, modifierType);
}

void FloatModifiableVariable::SetModifier(std::string key, const IModifierProvider* provider, float value,
                                          FloatModifierType modifierType)
{
    SetRecord(FloatModifierRecord{std::move(key), provider, value, modifierType});
}

void FloatModifiableVariable::Refresh()
{
    // These starting values are neutral: with no records the result is the base value.
    float multiplier = 1.0f;
    float percentage = 0.0f;
    float fraction = 0.0f;
    float flat = 0.0f;
    for (const FloatModifierRecord& record : Records())
    {
        switch (record.Type)
        {
        case FloatModifierType::Flat:
            flat += record.Value;
            break;
        case FloatModifierType::AdditivePercentage:
            // Percentages are summed before use: two records of 50 give a factor of 2, not 1.5 x
            // 1.5 = 2.25.
            percentage += record.Value;
            break;
        case FloatModifierType::Multiplier:
            multiplier *= record.Value;
            break;
        case FloatModifierType::AdditiveFraction:
            fraction += record.Value;
            break;
        }
    }
    // Flat amounts join the base before scaling. Base 100, flat 10, percentage 50, fraction 0.25
    // and multiplier 2 give 2 x 1.75 x 110 = 385.
    _currentValue = multiplier * (1.0f + percentage / 100.0f + fraction) * (_baseValue + flat);
}

} // namespace Vesk::Modifiers
