#pragma once

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"

namespace Engine
{
class Collider2D;
} // namespace Engine

namespace Cogfront
{

class LevelInstance;
class LevelSceneHandler;
class PlayerController;
class PlayerLivesDisplay;
class WorldDisplay;

/// Sets the level scene up when a level starts: the world on show, then the grid, its predefined gears and the
/// player's base as those parts of the level are added.
class LevelController : public Engine::MonoBehaviour
{
public:
    /// "_LevelSceneHandler".
    const Engine::Ptr<Cogfront::LevelSceneHandler>& LevelSceneHandler() const { return m_LevelSceneHandler; }
    void SetLevelSceneHandler(Engine::Ptr<Cogfront::LevelSceneHandler> handler)
    {
        m_LevelSceneHandler = std::move(handler);
    }
    /// "_UpperLevelBound" and "_LowerLevelBound": the colliders that bound the battlefield vertically.
    const Engine::Ptr<Engine::Collider2D>& UpperLevelBound() const { return m_UpperLevelBound; }
    const Engine::Ptr<Engine::Collider2D>& LowerLevelBound() const { return m_LowerLevelBound; }
    void SetLevelBounds(Engine::Ptr<Engine::Collider2D> upper, Engine::Ptr<Engine::Collider2D> lower)
    {
        m_UpperLevelBound = std::move(upper);
        m_LowerLevelBound = std::move(lower);
    }
    /// "_PlayerController": the player's base.
    const Engine::Ptr<Cogfront::PlayerController>& PlayerController() const { return m_PlayerController; }
    void SetPlayerController(Engine::Ptr<Cogfront::PlayerController> player) { m_PlayerController = std::move(player); }
    /// "_PlayerLivesDisplay".
    void SetPlayerLivesDisplay(Engine::Ptr<PlayerLivesDisplay> display) { m_PlayerLivesDisplay = std::move(display); }
    /// "_WorldDisplay".
    const Engine::Ptr<Cogfront::WorldDisplay>& WorldDisplay() const { return m_WorldDisplay; }
    void SetWorldDisplay(Engine::Ptr<Cogfront::WorldDisplay> display) { m_WorldDisplay = std::move(display); }

    /// Shows the level's world on the world display, then readies the grid, places the mission's predefined gears
    /// and switches the source gears on; then readies the player's base and its lives display.
    void StartLevel(const Engine::Ptr<LevelInstance>& levelInstance);

private:
    Engine::Ptr<Cogfront::LevelSceneHandler> m_LevelSceneHandler;
    Engine::Ptr<Engine::Collider2D> m_UpperLevelBound;
    Engine::Ptr<Engine::Collider2D> m_LowerLevelBound;
    Engine::Ptr<Cogfront::WorldDisplay> m_WorldDisplay;
    Engine::Ptr<Cogfront::PlayerController> m_PlayerController;
    Engine::Ptr<PlayerLivesDisplay> m_PlayerLivesDisplay;
};

} // namespace Cogfront
