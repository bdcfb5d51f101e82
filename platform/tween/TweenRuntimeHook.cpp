// Kept apart from the manager so that tests without a frame loop need not link it.
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"

namespace Engine
{

PhaseHookHandle TweenManager::AttachToRuntime(Runtime& runtime)
{
    runtime.AddPhaseHook(FramePhase::LateUpdate,
                         [] { TweenManager::LateUpdate(Time::deltaTime(), Time::unscaledDeltaTime()); });
    runtime.AddPhaseHook(FramePhase::FixedUpdate, [] {
        // Fixed steps follow game time; a tween independent of the time scale advances by the real time a step
        // stands for.
        float step = Time::fixedDeltaTime();
        float scale = Time::timeScale();
        TweenManager::FixedUpdate(step, scale > 0.0f ? step / scale : step);
    });
    return runtime.AddPhaseHook(FramePhase::Tweens,
                                [] { TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

} // namespace Engine
