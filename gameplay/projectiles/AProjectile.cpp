/*
 * Drives a shot from launch to end through three pieces of shared state: the task of the current
 * step, the frame it started in, and the flying flag. `Update` starts a new step only when the
 * last one has completed and the frame has moved on, so steps never overlap. A derived `Behaviour`
 * decides when to call `Terminate`, which clears the flag, shows the hit particle and then tells
 * the listeners of `Destroyed`.
 */
#include "gameplay/projectiles/AProjectile.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelPools.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "platform/assets/Prefab.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Transform.h"
#include "platform/tasks/FrameWaits.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;

namespace
{

// Null when the level manager, its scene handler or the pools are absent; the shot then ends
// without a particle.
Engine::Ptr<LevelPools> RunningLevelPools()
{
    const auto levels = AGame::Service<LevelManager>();
    const auto handler = levels != nullptr ? levels->LevelSceneHandler() : nullptr;
    return Engine::IsAlive(handler) ? handler->LevelPoolController() : nullptr;
}

// The parameters are taken by value so that they live in the coroutine across the wait. The pools
// are held weakly: a level that goes during the delay is not kept alive, and nothing is returned
// to it.
Engine::Task<> ReturnHitParticleAfter(Engine::Weak<LevelPools> pools, Engine::Ptr<Engine::Transform> instance,
                                      float seconds)
{
    Engine::Task<> delay = Engine::Tasks::Delay(seconds);
    co_await delay;
    if (const auto level = pools.lock(); Engine::IsAlive(level) && Engine::IsAlive(instance))
        level->ReturnInstance(instance);
}

} // namespace

AProjectile<>::AProjectile() = default;
AProjectile<>::~AProjectile() = default;

// The flags are set before the first step because that step may already call `Terminate`; set
// afterwards, they would revive a shot that has ended.
void AProjectile<>::Initialize(int32_t team, const Engine::Ptr<IProjectileParams>& parameters, float powerFactor)
{
    static_cast<void>(parameters);
    _team = team;
    _powerFactor = powerFactor;
    _terminated = false;
    _flying = true;
    RunStep();
}

void AProjectile<>::RunStep()
{
    // Recorded before the step runs, so an `Update` later in this same frame does not step again.
    _lastStepFrame = Engine::Time::frameCount();
    _step = Behaviour(Engine::CancellationToken());
    _step.Forget();
}

void AProjectile<>::Update()
{
    // The flight: a step in the first update after the last one ended, as a wait of one frame would, without its
    // allocation a frame.
    if (!_flying || !_step.IsCompleted() || Engine::Time::frameCount() <= _lastStepFrame)
        return;
    // A step that failed or was cancelled stops the flight here, without going through
    // `Terminate`.
    if (!_step.IsCompletedSuccessfully())
    {
        _flying = false;
        return;
    }
    RunStep();
}

const Engine::Task<>& AProjectile<>::CompletedStep()
{
    if (!_completedStep.IsValid())
        _completedStep = Engine::Task<>::CompletedTask();
    return _completedStep;
}

void AProjectile<>::Terminate()
{
    // The flag is set before anything is shown or dispatched, so a listener that calls back in
    // gets no second particle or signal.
    if (_terminated)
        return;
    _terminated = true;
    // Ended, it flies no further and so hits nothing more, whoever destroys it.
    _flying = false;
    if (m_HitParticleTemplate != nullptr)
        if (const auto pools = RunningLevelPools(); pools != nullptr)
        {
            // A template's root is made unrotated: its rotation is the identity.
            if (const auto instance =
                    pools->GetInstance(m_HitParticleTemplate, transform()->position(), Engine::Quaternion::identity()))
            {
                // An effect without a particle system on its root counts as lasting 0 seconds.
                const auto particles = instance->gameObject()->GetComponent<Engine::ParticleSystem>();
                ReturnHitParticleAfter(pools, instance, particles != nullptr ? particles->main().duration : 0.0f)
                    .Forget();
            }
        }
    _destroyed.Dispatch();
}

void AProjectile<>::OnDestroy() { _flying = false; }

void AProjectile<>::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadReference(fields, "_HitParticleTemplate", m_HitParticleTemplate);
}

} // namespace Cogfront
