/*
 * Wraps one fixed-update hook of the current runtime behind an add and remove pair that tolerates
 * being called twice or without a runtime.
 */
#include "gameplay/hazards/FixedStepHook.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"

namespace Cogfront
{

void FixedStepHook::Add(std::function<void(float stepDuration)> step)
{
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr || _handle.IsValid())
        return;
    _handle = runtime->AddPhaseHook(Engine::FramePhase::FixedUpdate,
                                    [step = std::move(step)] { step(Engine::Time::fixedDeltaTime()); });
}

void FixedStepHook::Remove()
{
    if (!_handle.IsValid())
        return;
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        runtime->RemovePhaseHook(_handle);
    // Cleared even when the runtime is gone, so a later Add works again.
    _handle = {};
}

} // namespace Cogfront
