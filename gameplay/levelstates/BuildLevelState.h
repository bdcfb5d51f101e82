#pragma once

#include <cstdint>

#include "gameplay/levelstates/ALevelState.h"
#include "platform/signals/Delegate.h"

namespace Engine
{
class Button;
} // namespace Engine

namespace Vesk::InfoBubbles
{
class InfoBubbleDefinition;
} // namespace Vesk::InfoBubbles

namespace Cogfront
{

class GridController;

/// The build phase: the player buys, drags and merges gears, then starts the battle with the battle button, which
/// warns once per phase when no spawning gear is connected to the source gear.
class BuildLevelState final : public ALevelState
{
public:
    BuildLevelState();

    LevelStateType StateType() const override { return LevelStateType::Build; }
    /// "_BattleButton".
    const Engine::Ptr<Engine::Button>& BattleButton() const { return m_BattleButton; }
    void SetBattleButton(Engine::Ptr<Engine::Button> button) { m_BattleButton = std::move(button); }
    /// "_NoSpawnersInfoBubble".
    void SetNoSpawnersInfoBubble(Engine::Ptr<Vesk::InfoBubbles::InfoBubbleDefinition> bubble)
    {
        m_NoSpawnersInfoBubble = std::move(bubble);
    }
    /// "_BaseCoins": the run coins at the start of a mission without its own.
    int32_t BaseCoins() const { return m_BaseCoins; }
    void SetBaseCoins(int32_t coins) { m_BaseCoins = coins; }
    /// Whether this phase's first battle-button click already warned.
    bool WasWarnedForNoSpawners() const { return _wasWarnedForNoSpawners; }

    void OnEnter() override;
    void OnExit() override;
    /// What a click of the battle button does.
    void OnBattleButtonClicked();
    /// Whether an action gear that spawns units is reachable from the source gear through slots holding gears.
    static bool HasSpawners(const GridController& grid);

    /// Reads "_BaseCoins" after the base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Sets the mission's starting run coins and the wave bar's markers.
    void InitializeState() override;
    void RegisterEvents() override;
    void UnregisterEvents() override;

private:
    Engine::Ptr<Engine::Button> m_BattleButton;
    Engine::Ptr<Vesk::InfoBubbles::InfoBubbleDefinition> m_NoSpawnersInfoBubble;
    int32_t m_BaseCoins = 100;
    bool _wasWarnedForNoSpawners = false;
    Engine::Delegate<void()> _clicked;
};

} // namespace Cogfront
