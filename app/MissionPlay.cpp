/*
 * Plays a number of missions in a row without a player at the controls and counts those that reach
 * their end. If a level manager is already registered, the missions run on the services the
 * start-up brought up; otherwise a root object is made and the level's services are installed
 * under it first. Both paths then go through the same playing routine, which adds to the shared
 * report as it goes, so a run cut short still leaves a usable count.
 */
#include "app/MissionPlay.h"

#include <string>

#include <fmt/format.h>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "gameplay/autoplay/HeadlessGame.h"
#include "gameplay/autoplay/HeadlessMissions.h"
#include "gameplay/autoplay/HeadlessUnits.h"
#include "gameplay/level/LevelManager.h"
#include "meta/autoplay/TutorialStepDriver.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

namespace
{
// The authored count of missions ever started.
constexpr const char* kMissionsPlayedAsset = "gameplay/missions/MissionsPlayed";

// The missions on the level's services there are; the first one the start-up left running, if any.
Engine::Task<> PlayInstalledMissions(int count, std::shared_ptr<MissionPlayReport> report)
{
    const std::string header = Vesk::Core::LogHeader::Make("Cogfront");
    HeadlessMissionOptions missions;
    missions.Count = count;
    missions.ContinueRunningMission = true;
    // The tutorial's steps that wait for the player are played first, as a player would.
    missions.OnPlayerMade = TutorialStepDriver::AttachTo;
    // The callback holds its own copies of the header and the report pointer. A mission that did
    // not end is logged but not counted: with 3 asked for and one unfinished, the summary reads
    // "Played 2 of 3".
    Engine::Task<std::vector<PlayedMission>> played =
        PlayHeadlessMissions(missions, [header, report](const PlayedMission& mission) {
            VDEBUG_LOG(header + DescribePlayedMission(mission));
            if (mission.Ended)
                ++report->Ended;
        });
    co_await played;
    VDEBUG_LOG(header + fmt::format("Played {} of {} missions to their end", report->Ended, count));
}

} // namespace

Engine::Task<> PlayMissions(int count, std::shared_ptr<MissionPlayReport> report)
{
    const std::string header = Vesk::Core::LogHeader::Make("Cogfront");
    // Set before either path is chosen, so the request is on record even when the services fail to
    // start.
    report->Requested = count;
    const Engine::AssetDatabase& database = Engine::AssetDatabase::Main();
    // The game's setup brings up the level's services itself.
    if (Vesk::Core::GlobalManager::AGame::IsServiceRegistered<LevelManager>())
    {
        Engine::Task<> played = PlayInstalledMissions(count, report);
        co_await played;
        co_return;
    }
    GiveMeleeUnitsHeadlessTemplates(database);
    HeadlessGameOptions options;
    options.MissionsPlayed =
        database.Get<Vesk::DataStructures::Variables::PersistentVariables::PersistentIntVariable>(kMissionsPlayedAsset);
    // A missing counter only warns; the install still goes ahead with the null option.
    if (options.MissionsPlayed == nullptr)
        VDEBUG_LOG_WARNING(
            header + fmt::format("No '{}' in the content: the missions played are not counted", kMissionsPlayedAsset));
    const auto root = Engine::GameObject::Create("Headless game");
    Engine::DontDestroyOnLoad(root);
    // Held by this coroutine until it finishes, so it outlasts the missions awaited below.
    const auto services = std::make_shared<HeadlessGameServices>();
    Engine::Task<bool> installed = InstallHeadlessGame(root->transform(), options, services);
    if (!co_await installed)
    {
        // Ended stays 0 here, which the executable sees as fewer missions than asked for.
        VDEBUG_LOG_ERROR(header + "The level's services did not start: no mission is played");
        co_return;
    }
    Engine::Task<> played = PlayInstalledMissions(count, report);
    co_await played;
}

} // namespace Cogfront
