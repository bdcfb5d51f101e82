#pragma once

// The number controls of the cheats panel.

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

#include <limits>

namespace Vesk::Debugging::Cheats::UI
{

class CheatsNumberDisplay;

/// A button that steps a number display by an amount.
class IncrementNumberButton : public Engine::Button
{
public:
    double m_IncrementAmount = 1.0;
    Engine::Weak<CheatsNumberDisplay> m_CheatsNumberDisplay;
};

/// An input field for numbers within limits, changed by dragging.
class NumberSpinnerInputField : public Engine::InputField
{
public:
    float m_DragSensitivity = 0.01f;
    double m_MaxValue = std::numeric_limits<double>::max();
    double m_MinValue = -std::numeric_limits<double>::max();
};

} // namespace Vesk::Debugging::Cheats::UI
