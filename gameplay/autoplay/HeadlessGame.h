#pragma once

// The game's services a mission needs beside those the start-up loads, made in code for a headless run (the game
// meta's, the screens', the reward claimer and the level manager), with the level scene made in code.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "integrations/api/IEngagementTimeTracker.h"
#include "meta/api/IQuarnUserIDProvider.h"
#include "meta/api/IViewExtensions.h"
#include "platform/object/Object.h"
#include "platform/tasks/Task.h"

namespace Engine
{
class Transform;
} // namespace Engine

namespace Vesk::DataStructures::Variables::PersistentVariables
{
class PersistentIntVariable;
} // namespace Vesk::DataStructures::Variables::PersistentVariables

namespace Vesk::View
{
class ScreenDefinition;
class ScreenManager;
class WindowManager;
} // namespace Vesk::View

namespace Cogfront
{

class GlobalRewardClaimer;
class LevelManager;
class StateOnlyToggle;

/// The game meta's services the level asks for, standing in for it headless: a fixed user id and tracker times, and
/// the level's top panel.
class HeadlessGameDoubles final : public Engine::Object,
                                  public IQuarnUserIDProvider,
                                  public Vesk::Analytics::EngagementTracking::IEngagementTimeTracker,
                                  public IViewExtensions
{
public:
    std::string GetQuarnUserID() override { return "player-7"; }
    bool IsUserEligibleForTracking() override { return true; }
    std::optional<int64_t> TotalUserEngagement() override { return 0; }
    int64_t TrackingStartTimestamp() override { return 1000; }
    int64_t GetCurrentTimestamp() override { return 1234; }
    int32_t GetCurrentRetentionDays() override { return 0; }
    Vesk::Saving::Dirty::DirtyFlag SavingDirtyFlag() const override { return Vesk::Saving::Dirty::DirtyFlag::Manual; }
    void SetSavingDirtyFlag(Vesk::Saving::Dirty::DirtyFlag) override {}
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> LevelTopPanelToggle() const override;

    Engine::Ptr<StateOnlyToggle> Toggle;
};

/// The services `InstallHeadlessGame` made (none for a kind that was already there).
struct HeadlessGameServices
{
    Engine::Ptr<HeadlessGameDoubles> Doubles;
    Engine::Ptr<Vesk::View::WindowManager> Windows;
    Engine::Ptr<Vesk::View::ScreenManager> Screens;
    Engine::Ptr<GlobalRewardClaimer> Claimer;
    Engine::Ptr<LevelManager> Levels;
    Engine::Ptr<Vesk::View::ScreenDefinition> MenuScreen;
    Engine::Ptr<Vesk::View::ScreenDefinition> LevelScreen;
};

struct HeadlessGameOptions
{
    /// The missions ever started, for the level manager; none counts nothing.
    Engine::Ptr<Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable> MissionsPlayed;
    /// The menu and level screens (authored ones, so that a finalizer can change to the same menu); none for screens
    /// made here.
    Engine::Ptr<Vesk::View::ScreenDefinition> MenuScreen = nullptr;
    Engine::Ptr<Vesk::View::ScreenDefinition> LevelScreen = nullptr;
};

/// Adds below `parent` each of these the game has not registered yet: the meta's doubles, the loading overlay, the
/// level position translator, the sequencer, the window and screen managers, the reward claimer (claiming into the
/// wallet silently) and the level manager, whose level screen loads the level scene made in code
/// (`BuildHeadlessLevelScene`) and whose menu screen an empty scene; both join the scene build list. Completes with
/// false, logged, when a service does not load; the level manager needs the world and modifier managers. No info
/// bubbles: a bubble is placed over a canvas camera, which the headless scene lacks.
Engine::Task<bool> InstallHeadlessGame(Engine::Ptr<Engine::Transform> parent, HeadlessGameOptions options,
                                       std::shared_ptr<HeadlessGameServices> services);

} // namespace Cogfront
