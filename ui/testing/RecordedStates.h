#pragma once

#include <string>
#include <vector>

#include "ui/statecontrols/AMultiStateBehaviour.h"

namespace Vesk::UI::Testing
{

/// A multi-state view that keeps every state it is told, in order, and applies it as any multi-state view does.
class RecordedStates final : public StateControls::StateChange::AMultiStateBehaviour
{
public:
    std::vector<std::string> Applied;
    bool ApplyState(const std::string& stateID) override
    {
        Applied.push_back(stateID);
        return AMultiStateBehaviour::ApplyState(stateID);
    }
    std::vector<std::string> GetAvailableStates() const override { return {}; }
};

} // namespace Vesk::UI::Testing
