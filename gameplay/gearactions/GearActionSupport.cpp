/*
 * Gives gear actions a random upward push, lookups of the running level and its scene, and a
 * cancellation token tied to one gear. The lookups give null when there is no level manager, so
 * callers test the result first. The token helper keeps one source for the gear it last saw and
 * cancels it from that gear's destroyed signal.
 */
#include "gameplay/gearactions/GearActionSupport.h"

#include <cmath>

#include "core/globalmanager/AGame.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Vector2.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/random/Random.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

namespace GearActionSupport
{

void ApplyRandomPush(Engine::Rigidbody2D& body)
{
    float x = 0.0f;
    float y = 0.0f;
    // A point drawn evenly inside the unit circle.
    do
    {
        // Redraws points in the square's corners, which would favour diagonals: (0.9, 0.9) has a
        // squared length of 1.62 and is rejected.
        x = Engine::Random::Range(-1.0f, 1.0f);
        y = Engine::Random::Range(-1.0f, 1.0f);
    } while (x * x + y * y > 1.0f);
    const float length = std::sqrt(x * x + y * y);
    // A point almost at the centre is not divided by its tiny length. Otherwise (-0.6, -0.8) is a
    // unit direction, and the push below becomes (-1.8, 2.4), of length 3.
    const Engine::Vector2 direction = length > 1e-5f ? Engine::Vector2(x / length, y / length) : Engine::Vector2();
    body.AddRelativeForce(Engine::Vector2(direction.x * 3.0f, std::abs(direction.y) * 3.0f),
                          Engine::ForceMode2D::Impulse);
}

Engine::Ptr<LevelSceneHandler> RunningLevelScene()
{
    const auto levels = AGame::Service<LevelManager>();
    const auto handler = levels != nullptr ? levels->LevelSceneHandler() : nullptr;
    return Engine::IsAlive(handler) ? handler : nullptr;
}

Engine::Ptr<LevelInstance> RunningLevel()
{
    const auto levels = AGame::Service<LevelManager>();
    return levels != nullptr ? levels->CurrentLevelInstance() : nullptr;
}

} // namespace GearActionSupport

GearDestroyedCancellation::GearDestroyedCancellation() = default;
GearDestroyedCancellation::~GearDestroyedCancellation() = default;

Engine::CancellationToken GearDestroyedCancellation::TokenFor(ABaseGearController<>& gear)
{
    // Casting to void gives the address of the complete object, so one gear compares equal through
    // whichever base it is reached.
    const void* identity = dynamic_cast<const void*>(&gear);
    if (_source == nullptr || _gear != identity)
    {
        _source = std::make_shared<Engine::CancellationTokenSource>();
        _gear = identity;
        // Held weakly, so the gear's signal does not keep a source alive that this helper has
        // dropped.
        const std::weak_ptr<Engine::CancellationTokenSource> source = _source;
        gear.OnGearDestroyedSignal().AddOnce(
            Engine::Signal<Engine::Ptr<ABaseGearController<>>>::Callback([source](Engine::Ptr<ABaseGearController<>>) {
                if (const auto cancelling = source.lock())
                    cancelling->Cancel();
            }));
        // A gear already gone may have raised its signal before the callback was added, which
        // would leave the token open.
        if (!gear.IsAlive())
            _source->Cancel();
    }
    return _source->Token();
}

} // namespace Cogfront
