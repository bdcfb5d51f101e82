#pragma once

#include <string>
#include <vector>

#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::Seasonality::Testing
{

/// A toggle that only keeps its state.
class PlainToggle final : public StateControls::Toggle::AToggleableBehaviour
{
protected:
    void UpdateState(bool immediate) override { static_cast<void>(immediate); }
};

/// Named states that show nothing: the state applied last is the answer.
class PlainStates final : public StateControls::StateChange::AMultiStateBehaviour
{
public:
    std::vector<std::string> GetAvailableStates() const override { return {}; }
};

} // namespace Vesk::Seasonality::Testing
