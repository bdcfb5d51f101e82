#pragma once

// The level scene made in code, for a headless run: every part the level flow reaches, on a battlefield where the
// units fight.

#include <functional>
#include <memory>

#include "platform/object/Object.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Engine
{
class Button;
class GameObject;
class Scene;
class Slider;
class Text;
} // namespace Engine

namespace Cogfront
{

class BattleEntityAreaDetector;
class EnemyWaveController;
class GearFactory;
class GearShopController;
class GridController;
class LevelController;
class LevelSceneHandler;
class LevelStateController;
class PlayerController;
class UnitSpawnerController;
class WaveProgressDisplay;

/// A toggle that only keeps its state: nothing is drawn headless.
class StateOnlyToggle final : public Vesk::StateControls::Toggle::AToggleableBehaviour
{
protected:
    void UpdateState(bool) override {}
};

/// The parts of the level scene made in code, reachable while the scene is loaded.
struct HeadlessLevelSceneParts
{
    Engine::Ptr<LevelSceneHandler> Handler;
    Engine::Ptr<LevelController> Controller;
    Engine::Ptr<LevelStateController> States;
    Engine::Ptr<GridController> Grid;
    Engine::Ptr<GearFactory> Factory;
    Engine::Ptr<GearShopController> Shop;
    Engine::Ptr<Engine::Button> RerollButton;
    Engine::Ptr<EnemyWaveController> Waves;
    Engine::Ptr<PlayerController> Player;
    Engine::Ptr<Engine::Text> LivesText;
    Engine::Ptr<WaveProgressDisplay> WaveBar;
    Engine::Ptr<Engine::Text> CurrentWaveText;
    Engine::Ptr<Engine::Slider> WaveSlider;
    Engine::Ptr<Engine::Button> BattleButton;
    Engine::Ptr<BattleEntityAreaDetector> BaseArea;
    Engine::Ptr<Engine::Text> RemainingEnemiesText;
    Engine::Ptr<UnitSpawnerController> Spawner;
};

/// The level scene's parts while one is loaded (none before the first); the next build replaces them.
std::shared_ptr<HeadlessLevelSceneParts>& CurrentHeadlessLevelScene();

/// How the level scene's wave controller is made; the plain one when empty.
using HeadlessWaveControllerMaker =
    std::function<Engine::Ptr<EnemyWaveController>(const Engine::Ptr<Engine::GameObject>&)>;
HeadlessWaveControllerMaker& HeadlessLevelWaveControllerMaker();

/// The height of the battlefield (100 wide around x = 5): the teams' spawn points at x = -5 and 20, the base at x = -7.
inline constexpr float kHeadlessBattlefieldHeight = -6.0f;

/// The scene names the headless screens load.
inline constexpr const char* kHeadlessMenuScene = "MenuScene";
inline constexpr const char* kHeadlessLevelScene = "LevelScene";

/// Builds the level scene: the registry, the level and state controllers, a 5 × 4 grid with its gear factory, a shop
/// of three slots with its reroll button (one free reroll, then 10 run coins and 5 more for each), the battlefield
/// below the board (it activates the units that land on it) with the teams' spawn points and a fall-out area far
/// below it (it takes out the units that left the battlefield), the projectile spawner, the
/// wave controller, the base (with its area at the battlefield's left end) and its lives, the level's texts and
/// buttons, and the after-level window.
void BuildHeadlessLevelScene(Engine::Scene& scene);

} // namespace Cogfront
