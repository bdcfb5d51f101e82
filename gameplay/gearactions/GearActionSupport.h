#pragma once

#include <memory>

#include "gameplay/gears/GearControllerFwd.h"
#include "platform/object/Object.h"
#include "platform/tasks/CancellationToken.h"

namespace Engine
{
class Rigidbody2D;
} // namespace Engine

namespace Cogfront
{

class LevelInstance;
class LevelSceneHandler;

namespace GearActionSupport
{

/// Strength 3 in a random direction of the upper half, as an impulse in the body's own axes.
void ApplyRandomPush(Engine::Rigidbody2D& body);
/// The running level's scene, or none.
Engine::Ptr<LevelSceneHandler> RunningLevelScene();
/// The running level, or none.
Engine::Ptr<LevelInstance> RunningLevel();

} // namespace GearActionSupport

/// A cancellation that comes with the destruction of one gear object: the routines an action starts end with its
/// gear.
class GearDestroyedCancellation
{
public:
    GearDestroyedCancellation();
    ~GearDestroyedCancellation();
    GearDestroyedCancellation(const GearDestroyedCancellation&) = delete;
    GearDestroyedCancellation& operator=(const GearDestroyedCancellation&) = delete;

    /// Cancelled when `gear` is destroyed (at once when it is gone already).
    Engine::CancellationToken TokenFor(ABaseGearController<>& gear);

private:
    std::shared_ptr<Engine::CancellationTokenSource> _source;
    const void* _gear = nullptr;
};

} // namespace Cogfront
