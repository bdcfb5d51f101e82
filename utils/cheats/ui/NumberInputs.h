#pragma once

// The number controls of the cheats panel.

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

#include <limits>

#include <utility>

namespace Vesk::Debugging::Cheats::UI
{

class CheatsNumberDisplay;

/// A button that steps a number display by an amount.
class IncrementNumberButton : public Engine::Button
{
public:
    /// The editor-set "_IncrementAmount".
    double IncrementAmount() const { return m_IncrementAmount; }
    /// Sets `IncrementAmount`.
    void SetIncrementAmount(double value) { m_IncrementAmount = value; }
    /// The editor-set "_CheatsNumberDisplay".
    const Engine::Weak<UI::CheatsNumberDisplay>& CheatsNumberDisplay() const { return m_CheatsNumberDisplay; }
    /// Sets `CheatsNumberDisplay`.
    void SetCheatsNumberDisplay(Engine::Weak<UI::CheatsNumberDisplay> value)
    {
        m_CheatsNumberDisplay = std::move(value);
    }

private:
    double m_IncrementAmount = 1.0;
    Engine::Weak<UI::CheatsNumberDisplay> m_CheatsNumberDisplay;
};

/// An input field for numbers within limits, changed by dragging.
class NumberSpinnerInputField : public Engine::InputField
{
public:
    /// The editor-set "_DragSensitivity".
    float DragSensitivity() const { return m_DragSensitivity; }
    /// Sets `DragSensitivity`.
    void SetDragSensitivity(float value) { m_DragSensitivity = value; }
    /// The editor-set "_MaxValue".
    double MaxValue() const { return m_MaxValue; }
    /// Sets `MaxValue`.
    void SetMaxValue(double value) { m_MaxValue = value; }
    /// The editor-set "_MinValue".
    double MinValue() const { return m_MinValue; }
    /// Sets `MinValue`.
    void SetMinValue(double value) { m_MinValue = value; }

private:
    float m_DragSensitivity = 0.01f;
    double m_MaxValue = std::numeric_limits<double>::max();
    double m_MinValue = -std::numeric_limits<double>::max();
};

} // namespace Vesk::Debugging::Cheats::UI
