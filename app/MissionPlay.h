#pragma once

// --play: missions played headless by the automatic player once start-up is over.

#include <memory>

#include "platform/tasks/Task.h"

namespace Cogfront
{

/// What the missions played tell the executable.
struct MissionPlayReport
{
    int Requested = 0;
    /// The missions that ran to their end, won or lost.
    int Ended = 0;
};

/// Adds the level's services the start-up did not load (with the level scene made in code and the sample units'
/// scene objects), then plays `count` missions in order with the automatic player, logging one line for each
/// ("Mission 1 (world-meadow #0): Success, wave 2 of 2, 1234 frames"), and fills `report`.
Engine::Task<> PlayMissions(int count, std::shared_ptr<MissionPlayReport> report);

} // namespace Cogfront
