#pragma once

#include "platform/signals/Signal.h"
#include "platform/ui/Selectable.h"

namespace Engine
{

/// A value between `minValue` and `maxValue`, optionally whole numbers. Every change of the stored value through
/// the setters (range and whole-number changes included) dispatches `onValueChanged` with the new value.
class Slider final : public Selectable
{
public:
    /// Lower end of the range (default 0).
    float minValue() const { return _minValue; }
    /// Sets the lower end; the value is clamped again.
    void SetMinValue(float value);
    /// Upper end of the range (default 1).
    float maxValue() const { return _maxValue; }
    /// Sets the upper end; the value is clamped again.
    void SetMaxValue(float value);
    /// Whether the value is rounded to whole numbers (halves to even).
    bool wholeNumbers() const { return _wholeNumbers; }
    /// Switches whole numbers; the value is rounded again.
    void SetWholeNumbers(bool value);

    /// The value, within the range.
    float value() const { return _value; }
    /// Sets the value (clamped, rounded with whole numbers); dispatches `onValueChanged` when it changed.
    void SetValue(float value) { Set(value, true); }
    /// Sets the value like `SetValue` without dispatching.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    /// The value as 0..1 of the range (0 for an empty range).
    float normalizedValue() const;
    /// Sets the value from 0..1 of the range.
    void SetNormalizedValue(float value);

    /// Dispatched with the new value after each change.
    Signal<float>& onValueChanged() { return _onValueChanged; }

    /// Reads the control's fields, "minValue", "maxValue", "wholeNumbers" and "value" (without dispatching).
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

private:
    float ClampValue(float value) const;
    void Set(float value, bool notify);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Signal<float> _onValueChanged;
};

} // namespace Engine
