/*
 * Runs missions back to back in one coroutine: each pass starts or takes over a mission, puts an
 * automatic player on a fresh board, and waits until the mission has closed or its frames have run
 * out. The waits poll conditions, so the task advances only while the game keeps stepping frames.
 * One closed check serves both the wait and the verdict after it, so the two agree on what an
 * ended mission is. The outcome is read from the player's own recorded results. A failed pass ends
 * the loop, and the missions gathered so far are still returned.
 */
#include "gameplay/autoplay/HeadlessMissions.h"

#include <memory>

#include <fmt/format.h>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/autoplay/AutoPlayer.h"
#include "gameplay/autoplay/HeadlessBoard.h"
#include "gameplay/autoplay/HeadlessLevelScene.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/worlds/WorldDefinition.h"
#include "gameplay/worlds/WorldInstance.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/tasks/FrameWaits.h"
#include "view/screens/ScreenManager.h"
#include "view/windows/WindowManager.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

namespace
{
const std::string& HeadlessMissionsHeader()
{
    static const std::string header = Vesk::Core::LogHeader::Make("HeadlessMissions");
    return header;
}

// Needs three things at once: no level instance, no screen change under way and no open window. A
// missing screen or window manager counts as nothing to wait for, while a dead level manager
// counts as not closed, so such a run ends at the frame limit.
bool HeadlessMissionClosed(const Engine::Weak<LevelManager>& weakLevels)
{
    const auto levels = weakLevels.lock();
    if (!Engine::IsAlive(levels) || levels->CurrentLevelInstance() != nullptr)
        return false;
    // The menu is back only once the screen change that unloads the level scene is over.
    if (const auto screens = AGame::Service<Vesk::View::ScreenManager>();
        Engine::IsAlive(screens) && screens->IsChangingScreen())
        return false;
    const auto windows = AGame::Service<Vesk::View::WindowManager>();
    return !Engine::IsAlive(windows) || windows->OpenedWindows().empty();
}
} // namespace

// Any value without a name here falls to "Undefined", so the answer is never null and can go
// straight into a format call.
const char* DescribeRunResult(RunResultType result)
{
    switch (result)
    {
    case RunResultType::Success:
        return "Success";
    case RunResultType::Failure:
        return "Failure";
    case RunResultType::Surrender:
        return "Surrender";
    default:
        return "Undefined";
    }
}

// Result and wave are left out for a mission that did not end, as they may still hold their
// defaults.
std::string DescribePlayedMission(const PlayedMission& mission)
{
    const std::string head = fmt::format("Mission {} ({} #{}): ", mission.Number, mission.World, mission.MissionIndex);
    if (!mission.Ended)
        return head + fmt::format("did not end within {} frames", mission.Frames);
    return head + fmt::format("{}, wave {} of {}, {} frames", DescribeRunResult(mission.Result), mission.WaveIndex,
                              mission.WaveCount, mission.Frames);
}

// Both parameters are taken by value, so the coroutine owns them across its waits and a caller may
// pass temporaries. A count of zero or less completes with an empty list.
Engine::Task<std::vector<PlayedMission>> PlayHeadlessMissions(HeadlessMissionOptions options,
                                                              std::function<void(const PlayedMission&)> played)
{
    std::vector<PlayedMission> missions;
    for (int32_t number = 1; number <= options.Count; ++number)
    {
        Engine::Ptr<LevelManager> levels;
        if (!AGame::TryGetService(levels))
        {
            VDEBUG_LOG_ERROR(HeadlessMissionsHeader() + "No level manager: no mission is played");
            break;
        }
        // Taken before the start, so the time spent loading the level counts in the mission's
        // frames.
        const int startFrame = Engine::Time::frameCount();
        const bool running = number == 1 && options.ContinueRunningMission && levels->CurrentLevelInstance() != nullptr;
        // A mission taken over gets a completed task, so the checks below serve both ways in.
        Engine::Task<> start = running ? Engine::Task<>::CompletedTask() : levels->StartMissionAsync();
        if (!start.IsCompleted())
        {
            std::function<bool()> started = [start] { return start.IsCompleted(); };
            co_await Engine::Tasks::WaitUntil(started);
        }
        const Engine::Ptr<LevelInstance> level = levels->CurrentLevelInstance();
        // A completed start can still have failed. The handler must be alive too, because the
        // board below is built from a reference to it.
        if (!start.IsCompletedSuccessfully() || level == nullptr || !Engine::IsAlive(levels->LevelSceneHandler()))
        {
            VDEBUG_LOG_ERROR(HeadlessMissionsHeader() + fmt::format("Mission {} did not start", number));
            break;
        }
        PlayedMission mission;
        mission.Number = number;
        mission.World = level->World() != nullptr && level->World()->Definition() != nullptr
                            ? level->World()->Definition()->UniqueID()
                            : std::string("no world");
        mission.MissionIndex = level->MissionIndex();
        mission.WaveCount = level->WaveCount();

        const auto board = std::make_shared<HeadlessBoard>(*levels->LevelSceneHandler());
        const auto playerObject = Engine::GameObject::Create("Automatic player");
        const auto player = playerObject->AddComponent<AutoPlayer>();
        player->Initialize(board, options.Idle);
        // The parts record outlives its scene until the next build, so it is used only when its
        // handler is this level's; otherwise the player gets no reroll button.
        if (const auto& parts = CurrentHeadlessLevelScene();
            parts != nullptr && parts->Handler == levels->LevelSceneHandler())
            player->SetRerollButton(parts->RerollButton);
        if (options.OnPlayerMade)
            options.OnPlayerMade(player, board);
        const Engine::Weak<LevelManager> weakLevels = levels;
        const int32_t limit = options.FrameLimit;
        // With a start at frame 100 and a limit of 36000, the wait gives up at frame 36100.
        std::function<bool()> over = [weakLevels, startFrame, limit] {
            return HeadlessMissionClosed(weakLevels) || Engine::Time::frameCount() - startFrame >= limit;
        };
        co_await Engine::Tasks::WaitUntil(over);
        mission.Frames = Engine::Time::frameCount() - startFrame;
        // Asked again because either condition may have ended the wait: a mission that closes
        // right on the limit still counts, one that closed without a recorded result does not.
        mission.Ended = HeadlessMissionClosed(weakLevels) && !player->Results().empty();
        if (!player->Results().empty())
        {
            mission.Result = player->Results().back().Result;
            mission.WaveIndex = player->Results().back().WaveIndex;
        }
        Engine::Destroy(playerObject);
        // Kept and reported even when it did not end, so the last entry shows where the run
        // stopped.
        missions.push_back(mission);
        if (played)
            played(mission);
        // The level may still be loaded here, so no further start is tried on top of it.
        if (!mission.Ended)
        {
            VDEBUG_LOG_ERROR(HeadlessMissionsHeader() + DescribePlayedMission(mission));
            break;
        }
    }
    co_return missions;
}

} // namespace Cogfront
