#pragma once

// Missions played one after another by the automatic player, on the running game's level manager.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/level/RunResultType.h"
#include "platform/object/Object.h"
#include "platform/tasks/Task.h"

namespace Cogfront
{

class AutoPlayer;
class HeadlessBoard;

/// One mission as the automatic player played it.
struct PlayedMission
{
    /// 1 for the first mission played.
    int32_t Number = 0;
    /// The world's "_UniqueID" and the mission's index in it.
    std::string World;
    int32_t MissionIndex = 0;
    RunResultType Result = RunResultType::Undefined;
    /// The wave reached (the wave count after a victory, the lost wave's index after a defeat) and the flow's count.
    int32_t WaveIndex = 0;
    int32_t WaveCount = 0;
    /// The frames from the start of the mission until its window had closed.
    int32_t Frames = 0;
    /// The mission ran to its end (won or lost) and closed within the frame limit.
    bool Ended = false;
};

/// "Success", "Failure", "Surrender" or "Undefined".
const char* DescribeRunResult(RunResultType result);

/// "Mission 1 (world-meadow #0): Success, wave 2 of 2, 1234 frames"; "..., did not end within 1234 frames".
std::string DescribePlayedMission(const PlayedMission& mission);

struct HeadlessMissionOptions
{
    /// Called with each mission's automatic player and its board once they are made, before the player moves (a
    /// driver of the game meta joins the player here); what it adds to the player's object goes with it.
    std::function<void(const Engine::Ptr<AutoPlayer>&, const std::shared_ptr<HeadlessBoard>&)> OnPlayerMade{};
    int32_t Count = 1;
    /// An idle player only presses the battle button and closes the window.
    bool Idle = false;
    /// The frames one mission may take at most, from its start until its window has closed.
    int32_t FrameLimit = 60 * 600;
    /// The first mission played is the one already running (started by the start-up), when there is one.
    bool ContinueRunningMission = false;
};

/// Plays `options.Count` missions of the current world in turn (the one after a victory, the same again after a
/// defeat) with the automatic player on the board laid out for it: starts each through the level manager (the first
/// one not when `ContinueRunningMission` finds one running), waits
/// until the player has closed the after-level window and the mission has closed, and tells `played` of it. Stops
/// early, logged, when a mission cannot start (no level manager, a refused start, no level scene) or does not end
/// within the frame limit. Completes with the missions played, in order.
Engine::Task<std::vector<PlayedMission>> PlayHeadlessMissions(HeadlessMissionOptions options,
                                                              std::function<void(const PlayedMission&)> played);

} // namespace Cogfront
