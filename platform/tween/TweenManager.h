#pragma once

#include "platform/runtime/FramePhase.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

#include <vector>

namespace Engine
{

class Runtime;

/// Runs every tween that is not inside a sequence. The frame loop calls `Update` once per frame at its tween phase;
/// tweens made during an update start on the next one. Main thread only.
class TweenManager
{
public:
    /// Advances every running tween by one frame: scaled `deltaTime`, or `unscaledDeltaTime` for tweens that ignore
    /// the time scale. Completed and killed tweens are dropped.
    static void Update(float deltaTime, float unscaledDeltaTime);
    /// Advances with the same delta for scaled and unscaled tweens.
    static void Update(float deltaTime) { Update(deltaTime, deltaTime); }

    /// Makes `runtime` call `Update` with the frame's scaled and unscaled delta at its Tweens phase.
    static PhaseHookHandle AttachToRuntime(Runtime& runtime);

    /// Kills every tween (with `complete`, each first jumps to its end). Answers how many were killed.
    static int KillAll(bool complete = false);
    /// Kills the tweens linked to `target` by `SetTarget`. Answers how many were killed.
    static int Kill(const Object* target, bool complete = false);
    /// How many tweens run outside sequences (killed ones not counted).
    static int ActiveTweenCount();
    /// Every running tween linked to `target`.
    static std::vector<Ptr<Tween>> TweensOf(const Object* target);

    /// The ease that `Ease::Unset` stands for (OutQuad by default).
    static Ease DefaultEase();
    /// Changes the ease that `Ease::Unset` stands for.
    static void SetDefaultEase(Ease ease);

    /// Hands a new tween to the manager; the factories in `Tweens` call it.
    static void Add(const Ptr<Tween>& tween);
};

/// Factories of the tween stand-in.
namespace Tweens
{
/// A tween of a value from its current value (read by `getter` when the tween starts) to `endValue` over `duration`
/// seconds with the default ease. The setter receives every new value.
template <class T>
Ptr<ValueTweener<T>> To(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
{
    auto tween = MakeObject<ValueTweener<T>>(std::move(getter), std::move(setter), endValue, duration);
    TweenManager::Add(tween);
    return tween;
}

/// A float tween; see `To`.
inline Ptr<FloatTweener> To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                            float duration)
{
    return To<float>(std::move(getter), std::move(setter), endValue, duration);
}

/// An empty sequence, run by the manager.
Ptr<Sequence> NewSequence();
} // namespace Tweens

} // namespace Engine
