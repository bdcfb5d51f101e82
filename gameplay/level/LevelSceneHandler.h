#pragma once

#include <optional>

#include "platform/object/Object.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/tasks/CancellationToken.h"

namespace Engine
{
class CanvasGroup;
} // namespace Engine

namespace Vesk::UI::MultiViews
{
class MultiViewMasterController;
} // namespace Vesk::UI::MultiViews

namespace Cogfront::Entities::Tutorials
{
class ITutorialHandGuideController;
} // namespace Cogfront::Entities::Tutorials

namespace Cogfront
{

class GearFactory;
class GearShopController;
class GridController;
class LevelController;
class LevelPools;
class LevelStateController;
class ProjectileSpawnerController;
class UnitSpawnerController;
class WaveProgressDisplay;

/// The level scene's registry: while enabled it is the level manager's scene handler, and every part of the level
/// reaches its siblings through it. Every routine of the level waits under its `LevelToken`, which is cancelled when
/// the scene goes (the handler is disabled), so nothing resumes on an unloaded level.
class LevelSceneHandler : public Engine::MonoBehaviour
{
public:
    /// "_LevelController".
    const Engine::Ptr<Cogfront::LevelController>& LevelController() const { return m_LevelController; }
    void SetLevelController(Engine::Ptr<Cogfront::LevelController> controller)
    {
        m_LevelController = std::move(controller);
    }
    /// "_GridController": the board of the gear machine.
    const Engine::Ptr<Cogfront::GridController>& GridController() const { return m_GridController; }
    void SetGridController(Engine::Ptr<Cogfront::GridController> grid) { m_GridController = std::move(grid); }
    /// "_GearFactory": makes and merges the level's gears.
    const Engine::Ptr<Cogfront::GearFactory>& GearFactory() const { return m_GearFactory; }
    void SetGearFactory(Engine::Ptr<Cogfront::GearFactory> factory) { m_GearFactory = std::move(factory); }
    /// "_ViewController": the views of the level, one named state at a time.
    const Engine::Ptr<Vesk::UI::MultiViews::MultiViewMasterController>& ViewController() const
    {
        return m_ViewController;
    }
    void SetViewController(Engine::Ptr<Vesk::UI::MultiViews::MultiViewMasterController> controller)
    {
        m_ViewController = std::move(controller);
    }
    /// "_LevelStateController": the level's state machine.
    const Engine::Ptr<Cogfront::LevelStateController>& LevelStateController() const { return m_LevelStateController; }
    void SetLevelStateController(Engine::Ptr<Cogfront::LevelStateController> controller)
    {
        m_LevelStateController = std::move(controller);
    }
    /// "_GearShopController": the in-level gear shop.
    const Engine::Ptr<Cogfront::GearShopController>& GearShopController() const { return m_GearShopController; }
    void SetGearShopController(Engine::Ptr<Cogfront::GearShopController> shop)
    {
        m_GearShopController = std::move(shop);
    }
    /// "_WaveProgressDisplay": the wave bar.
    const Engine::Ptr<Cogfront::WaveProgressDisplay>& WaveProgressDisplay() const { return m_WaveProgressDisplay; }
    void SetWaveProgressDisplay(Engine::Ptr<Cogfront::WaveProgressDisplay> display)
    {
        m_WaveProgressDisplay = std::move(display);
    }
    /// "_MainCanvasGroup": the level's main UI.
    const Engine::Ptr<Engine::CanvasGroup>& MainUICanvasGroup() const { return m_MainCanvasGroup; }
    void SetMainUICanvasGroup(Engine::Ptr<Engine::CanvasGroup> group) { m_MainCanvasGroup = std::move(group); }
    /// "_LevelPoolController".
    const Engine::Ptr<LevelPools>& LevelPoolController() const { return m_LevelPoolController; }
    void SetLevelPoolController(Engine::Ptr<LevelPools> pools) { m_LevelPoolController = std::move(pools); }

    /// "_UnitSpawnerController": makes the level's units.
    const Engine::Ptr<Cogfront::UnitSpawnerController>& UnitSpawnerController() const
    {
        return m_UnitSpawnerController;
    }
    void SetUnitSpawnerController(Engine::Ptr<Cogfront::UnitSpawnerController> spawner)
    {
        m_UnitSpawnerController = std::move(spawner);
    }

    /// "_ProjectileSpawnerController": fires the level's projectiles.
    const Engine::Ptr<Cogfront::ProjectileSpawnerController>& ProjectileSpawnerController() const
    {
        return m_ProjectileSpawnerController;
    }
    void SetProjectileSpawnerController(Engine::Ptr<Cogfront::ProjectileSpawnerController> spawner)
    {
        m_ProjectileSpawnerController = std::move(spawner);
    }

    /// "_TutorialHandGuide": the hand that shows the tutorials' drags (optional).
    const Engine::Ptr<Entities::Tutorials::ITutorialHandGuideController>& TutorialHandGuide() const
    {
        return m_TutorialHandGuide;
    }
    void SetTutorialHandGuide(Engine::Ptr<Entities::Tutorials::ITutorialHandGuideController> handGuide)
    {
        m_TutorialHandGuide = std::move(handGuide);
    }

    /// Cancelled when the handler is disabled; a fresh one each time it is enabled.
    Engine::CancellationToken LevelToken() const;

protected:
    /// Opens a new level token and registers with the level manager.
    void OnEnable() override;
    /// Cancels the level token and leaves the level manager.
    void OnDisable() override;
    /// Lets go of the scene's parts, which refer back to the handler.
    void OnDestroy() override;

private:
    Engine::Ptr<Cogfront::LevelController> m_LevelController;
    Engine::Ptr<Cogfront::GridController> m_GridController;
    Engine::Ptr<Cogfront::GearFactory> m_GearFactory;
    Engine::Ptr<Vesk::UI::MultiViews::MultiViewMasterController> m_ViewController;
    Engine::Ptr<Cogfront::LevelStateController> m_LevelStateController;
    Engine::Ptr<Cogfront::GearShopController> m_GearShopController;
    Engine::Ptr<Cogfront::WaveProgressDisplay> m_WaveProgressDisplay;
    Engine::Ptr<Engine::CanvasGroup> m_MainCanvasGroup;
    Engine::Ptr<LevelPools> m_LevelPoolController;
    Engine::Ptr<Cogfront::UnitSpawnerController> m_UnitSpawnerController;
    Engine::Ptr<Cogfront::ProjectileSpawnerController> m_ProjectileSpawnerController;
    Engine::Ptr<Entities::Tutorials::ITutorialHandGuideController> m_TutorialHandGuide;
    std::optional<Engine::CancellationTokenSource> _levelCancellation;
};

} // namespace Cogfront
