#pragma once

#include <string>
#include <vector>

#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "ui/statecontrols/StatePreset.h"

namespace Vesk::StateControls::StateChange
{

/// A multi-state component whose states are state presets.
class MultiStatePresetBehaviour : public AMultiStateBehaviour
{
public:
    /// The states ("_StatePresets"); of duplicate identifiers the first counts.
    std::vector<StatePreset>& StatePresets() { return m_StatePresets; }

    /// Stores the state and applies the first preset with that identifier. An unknown state logs
    /// "[MultiStateBehaviour] No state with ID '<id>' at object '<path>'", changes nothing and answers false.
    bool ApplyState(const std::string& stateID) override;
    using AMultiStateBehaviour::ApplyState;
    std::vector<std::string> GetAvailableStates() const override;

    /// Reads "_CurrentState" and "_StatePresets".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<StatePreset> m_StatePresets;
};

} // namespace Vesk::StateControls::StateChange
