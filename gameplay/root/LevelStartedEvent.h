/*
 * Carries the loaded level, its world and the mission index to event subscribers, sharing the two
 * objects rather than copying them.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "core/events/IEvent.h"
#include "platform/object/Object.h"

namespace Cogfront
{

class LevelInstance;
class WorldInstance;

/// A level has loaded (for the game's analytics).
struct LevelStartedEvent final : public Vesk::Core::Events::IEvent
{
    LevelStartedEvent(Engine::Ptr<Cogfront::LevelInstance> levelInstance,
                      Engine::Ptr<Cogfront::WorldInstance> worldInstance, int32_t missionIndex)
        : LevelInstance(std::move(levelInstance)), WorldInstance(std::move(worldInstance)), MissionIndex(missionIndex)
    {
    }

    // Qualified with Cogfront:: because the member's own name hides the class name inside the
    // struct.
    Engine::Ptr<Cogfront::LevelInstance> LevelInstance;
    Engine::Ptr<Cogfront::WorldInstance> WorldInstance;
    int32_t MissionIndex = 0;
};

} // namespace Cogfront
