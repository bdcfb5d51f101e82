#pragma once

#include <string>
#include <vector>

#include "platform/json/JsonFwd.h"
#include "platform/scene/GameObject.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"

namespace Vesk::StateControls::StateChange
{

/// The objects that are active in one state.
class SceneObjectItem
{
public:
    SceneObjectItem() = default;
    /// An item of `stateID` with `targets`.
    SceneObjectItem(std::string stateID, const std::vector<Engine::Ptr<Engine::GameObject>>& targets);

    /// The state's identifier ("_StateID").
    std::string StateID;
    /// The objects (held weakly: they live in the scene).
    std::vector<Engine::Weak<Engine::GameObject>> Targets;

    /// Activates or deactivates every live target.
    void SetActive(bool active) const;
    /// Reads "_StateID" (the targets are scene objects that code sets).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);
};

/// A multi-state component whose states switch objects on and off.
class MultiStateSceneObjectBehaviour : public AMultiStateBehaviour
{
public:
    /// The states ("_StatePresets").
    std::vector<SceneObjectItem>& StatePresets() { return m_StatePresets; }

    /// Stores the state; deactivates the targets of every item, then activates those of the first item with that
    /// identifier. An unknown state logs "[MultiStateBehaviour] No state with ID '<id>' at <name>", changes nothing
    /// and answers false.
    bool ApplyState(const std::string& stateID) override;
    using AMultiStateBehaviour::ApplyState;
    std::vector<std::string> GetAvailableStates() const override;

    /// Reads "_CurrentState" and "_StatePresets".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    std::vector<SceneObjectItem> m_StatePresets;
};

} // namespace Vesk::StateControls::StateChange
