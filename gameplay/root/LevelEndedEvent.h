/*
 * Carries the outcome of a closed mission to event subscribers as plain data, filled once by its
 * constructor.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "core/events/IEvent.h"
#include "gameplay/level/RunResultType.h"
#include "platform/object/Object.h"

namespace Vesk::Rewards::Interface
{
class IRewardInstance;
} // namespace Vesk::Rewards::Interface

namespace Cogfront
{

// Forward declarations are enough to hold pointers; code that looks inside these objects must
// include their own headers.
class LevelInstance;
class WorldInstance;

/// A mission was closed (for the game's analytics); the reward is none when nothing was earned.
struct LevelEndedEvent final : public Vesk::Core::Events::IEvent
{
    LevelEndedEvent(Engine::Ptr<Cogfront::LevelInstance> levelInstance,
                    Engine::Ptr<Cogfront::WorldInstance> worldInstance, int32_t missionIndex, int32_t waveIndex,
                    RunResultType result, Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> reward)
        : LevelInstance(std::move(levelInstance)), WorldInstance(std::move(worldInstance)), MissionIndex(missionIndex),
          WaveIndex(waveIndex), Result(result), Reward(std::move(reward))
    {
    }

    // The member has the same name as its type and hides it within the struct, so the type needs
    // the Cogfront:: qualifier here and in the constructor.
    Engine::Ptr<Cogfront::LevelInstance> LevelInstance;
    Engine::Ptr<Cogfront::WorldInstance> WorldInstance;
    int32_t MissionIndex = 0;
    int32_t WaveIndex = 0;
    RunResultType Result = RunResultType::Undefined;
    // May be null, so test it before use.
    Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> Reward;
};

} // namespace Cogfront
