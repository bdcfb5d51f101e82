// Kept apart from the manager so that tests without a frame loop need not link it.
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Time.h"
#include "platform/tween/TweenManager.h"

namespace Engine
{

PhaseHookHandle TweenManager::AttachToRuntime(Runtime& runtime)
{
    return runtime.AddPhaseHook(FramePhase::Tweens,
                                [] { TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

} // namespace Engine
