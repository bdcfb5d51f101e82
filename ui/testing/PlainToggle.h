#pragma once

#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::UI::Testing
{

/// An on/off view that only keeps its state.
class PlainToggle final : public StateControls::Toggle::AToggleableBehaviour
{
protected:
    void UpdateState(bool) override {}
};

} // namespace Vesk::UI::Testing
