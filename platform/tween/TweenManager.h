#pragma once

#include "platform/runtime/FramePhase.h"
#include "platform/tween/FloatFrame.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/ValueTweener.h"

#include <vector>

namespace Engine
{

class Runtime;

/// Runs every tween that is not inside a sequence, one list per update timing. The frame loop calls `Update` at
/// its tween phase, `LateUpdate` after the late updates and `FixedUpdate` once per fixed step; tweens made during
/// an update start on the next one. Tweens are filed by target and id, so killing by object needs no scan.
/// Callbacks may kill or create tweens while a list is walked: nothing is skipped and nothing is freed until the
/// walk is over. Main thread only.
class TweenManager
{
public:
    /// Advances every running tween of normal timing by one frame: scaled `deltaTime`, or `unscaledDeltaTime`
    /// for tweens that ignore the time scale. Completed and killed tweens are dropped.
    static void Update(float deltaTime, float unscaledDeltaTime);
    /// Advances with the same delta for scaled and unscaled tweens.
    static void Update(float deltaTime) { Update(deltaTime, deltaTime); }
    /// The same for the tweens of late timing.
    static void LateUpdate(float deltaTime, float unscaledDeltaTime);
    /// The same for the tweens of fixed timing (one fixed step).
    static void FixedUpdate(float deltaTime, float unscaledDeltaTime);
    /// The same for the tweens of manual timing; nothing else advances them.
    static void ManualUpdate(float deltaTime, float unscaledDeltaTime);

    /// Makes `runtime` advance the tweens: normal timing at its Tweens phase, late timing at its LateUpdate
    /// phase, fixed timing at each fixed step. Answers the handle of the Tweens-phase hook.
    static PhaseHookHandle AttachToRuntime(Runtime& runtime);

    /// Kills every tween (with `complete`, each first jumps to its end); tweens made by the callbacks on the way
    /// are killed too. Answers how many were killed.
    static int KillAll(bool complete = false);
    /// Kills the tweens linked to `targetOrId` by `SetTarget` or filed under it by `SetId`, found through the
    /// index. Answers how many were killed.
    static int Kill(const Object* targetOrId, bool complete = false);
    /// How many tweens run outside sequences (killed ones not counted).
    static int ActiveTweenCount();
    /// Every running tween linked to `targetOrId` (by target or id).
    static std::vector<Ptr<Tween>> TweensOf(const Object* targetOrId);

    /// The ease that `Ease::Unset` stands for (Linear by default).
    static Ease DefaultEase();
    /// Changes the ease that `Ease::Unset` stands for (a tween reads it when it starts).
    static void SetDefaultEase(Ease ease);

    /// Hands a new tween to the manager; the factories in `Tweens` call it. A tween already handed over or nested
    /// is left alone.
    static void Add(const Ptr<Tween>& tween);

private:
    friend class Tween;
    friend class Sequence;

    // Marks a stretch where user code runs (callbacks, awaiters resumed, list walks): nothing is freed meanwhile.
    struct CallbackScope
    {
        CallbackScope();
        ~CallbackScope();
        CallbackScope(const CallbackScope&) = delete;
        CallbackScope& operator=(const CallbackScope&) = delete;
    };

    struct TweenList;
    struct TweenState;
    static TweenState& State();
    static void Run(UpdateTiming timing, float deltaTime, float unscaledDeltaTime);
    // Drops killed tweens from the lists and frees them, unless user code or a walk is under way; without
    // `always`, only a list that lost half its tweens.
    static void Compact(TweenList& list, bool always);
    static void CompactAll(bool always);
    // Takes a root tween out of the index.
    static void RemoveFromIndex(Tween& tween);
    // A root tween was killed: out of the index, its list slot to be dropped.
    static void Forget(Tween& tween);
    // A tween was placed in a sequence: out of its list and the index.
    static void Unregister(Tween& tween);
    // The target or id of a root tween changed.
    static void Reindex(Tween& tween);
    // The timing of a root tween changed.
    static void MoveToTiming(Tween& tween, UpdateTiming timing);
    // A root tween's settings or play state changed: its frames take the full path until the next one.
    static void SettingsChanged(Tween& tween);
    // A root tween's elapsed time, which its plain frame may hold.
    static float ElapsedOf(const Tween& tween);
    // A root tween's loop index (and count of completed loops), which its plain frame may hold; else `otherwise`.
    static int LoopIndexOf(const Tween& tween, int otherwise);
};

/// Factories of the tween library.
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
