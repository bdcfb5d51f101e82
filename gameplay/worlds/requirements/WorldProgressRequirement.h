#pragma once

#include <compare>
#include <cstdint>

#include "progression/unlockables/AComparingRequirement.h"

namespace Cogfront
{

class WorldManager;

/// A place in the campaign: a world and a mission in it, both 0-based, ordered by world first.
struct WorldProgress
{
    WorldProgress() = default;
    WorldProgress(int32_t worldIndex, int32_t missionIndex) : m_WorldIndex(worldIndex), m_MissionIndex(missionIndex) {}

    int32_t WorldIndex() const { return m_WorldIndex; }
    int32_t MissionIndex() const { return m_MissionIndex; }

    auto operator<=>(const WorldProgress&) const = default;

    int32_t m_WorldIndex = 0;
    int32_t m_MissionIndex = 0;
};

/// Met by the player's place in the campaign (the current world and its mission to play) compared with an authored
/// place; re-evaluated on every change of the worlds.
class WorldProgressRequirement : public Vesk::Unlockables::AComparingRequirement<WorldProgress>
{
public:
    /// The authored place ("_value").
    WorldProgress ActivationValue() override { return m_value; }
    void SetActivationValue(WorldProgress value) { m_value = value; }
    /// The current world and its mission to play; false with (0, 0) without the world manager.
    bool TryGetValue(WorldProgress& value) override;

    /// Follows the world manager's changes once it is registered.
    void RegisterListeners() override;
    /// Stops following them.
    void UnregisterListeners() override;

    /// Reads the rule and "_value" ({"_WorldIndex": ..., "_MissionIndex": ...}).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    void OnWorldManagerRegistered(Engine::Ptr<WorldManager> manager);
    void OnWorldsChanged() { DispatchStateChanged(); }

    WorldProgress m_value;
};

} // namespace Cogfront
