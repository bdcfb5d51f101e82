/*
 * Keeps a number inside a range and tells listeners when it changes. The setters all end in Set,
 * which limits the number, compares it, then stores and dispatches; range changes run the stored
 * value through it again. Reading fields bypasses Set and so stays silent.
 */
#include "platform/ui/Slider.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Mathf.h"

#include <cmath>

namespace Engine
{

float Slider::ClampValue(float value) const
{
    float clamped = Mathf::Clamp(value, _minValue, _maxValue);
    if (_wholeNumbers)
        clamped = Mathf::Round(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify)
{
    float clamped = ClampValue(value);
    if (clamped == _value)
        return;
    // Stored before the dispatch, so a listener that reads the slider sees the new value, and one
    // that sets the same value again returns early.
    _value = clamped;
    if (notify)
        _onValueChanged.Dispatch(_value);
}

void Slider::SetMinValue(float value)
{
    if (value == _minValue)
        return;
    _minValue = value;
    Set(_value, true);
}

void Slider::SetMaxValue(float value)
{
    if (value == _maxValue)
        return;
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool value)
{
    if (value == _wholeNumbers)
        return;
    _wholeNumbers = value;
    Set(_value, true);
}

float Slider::normalizedValue() const
{
    if (_maxValue == _minValue)
        return 0.0f;
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(_minValue, _maxValue, value)); }

void Slider::ReadFields(const Json& fields, AssetLoadContext& context)
{
    Selectable::ReadFields(fields, context);
    context.Read(fields, "minValue", _minValue);
    context.Read(fields, "maxValue", _maxValue);
    context.Read(fields, "wholeNumbers", _wholeNumbers);
    float value = _value;
    context.Read(fields, "value", value);
    // Clamped only after the range is read: with "maxValue" 10 and "value" 7, clamping against the
    // default range would store 1.
    _value = ClampValue(value);
}

} // namespace Engine
