#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/object/Object.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Ease.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace Engine
{

class Sequence;
class TweenManager;

/// How a looping tween starts its next loop.
enum class LoopType
{
    /// Jumps back to the start.
    Restart,
    /// Plays backwards on every second loop.
    Yoyo,
    /// Each loop starts where the last one ended (a value tween adds its change once more; a sequence restarts).
    Incremental,
};

/// When the manager advances a tween.
enum class UpdateTiming
{
    /// At the frame loop's tween phase, after the updates and resumed waits.
    Normal,
    /// After the late updates.
    Late,
    /// Once per fixed step, by the fixed step length.
    Fixed,
    /// Only by `TweenManager::ManualUpdate`.
    Manual,
};

/// A running animation of the tween library: a single value tween or a sequence. Tweens are made by the factories
/// of `Tweens`, start on the next update of their timing and are discarded once they complete or are killed (a
/// kept handle then answers not alive). Main thread only; callbacks may kill or create tweens at any time.
class Tween : public Object
{
public:
    /// Frees the tween; nothing is called.
    ~Tween() override;

    /// Sets the ease applied over one loop, keeping the overshoot, amplitude and period set before; `Ease::Unset`
    /// means the library's default ease. Replaces a curve or custom ease.
    Tween& SetEase(Ease ease);
    /// Sets the ease with an overshoot (back eases; the number of flashes for flash eases).
    Tween& SetEase(Ease ease, float overshoot);
    /// Sets the ease with an amplitude and a period (elastic eases; count and power for flash eases).
    Tween& SetEase(Ease ease, float amplitude, float period);
    /// Eases by an authored curve, read at the time fraction 0..1.
    Tween& SetEase(const AnimationCurve& curve);
    /// Eases by a hand-written function; a missing function eases linearly.
    Tween& SetEase(CustomEase ease);
    /// The ease kind set on this tween (also with a curve or custom ease, the kind set before them).
    Ease GetEase() const { return _ease; }
    /// The overshoot, amplitude or flash count of the ease (`StandardEaseParameter` until set).
    float EaseOvershootOrAmplitude() const { return _easeOvershootOrAmplitude; }
    /// The period or flash power of the ease (`StandardEaseParameter` until set).
    float EasePeriod() const { return _easePeriod; }
    /// True while an authored curve eases the tween.
    bool HasCurveEase() const { return _extras && _extras->easeCurve; }
    /// True while a hand-written function eases the tween.
    bool HasCustomEase() const { return _extras && _extras->customEase; }
    /// The eased fraction of this tween's ease at time fraction `fraction` (0..1).
    float EasedFraction(float fraction) const;

    /// Waits this many seconds before the tween starts (its start values are read after the delay); the delay is
    /// not part of the looped duration.
    Tween& SetDelay(float seconds);
    /// The delay before the start, in seconds.
    float Delay() const { return _delay; }
    /// Plays `loops` times (-1: forever); values below -1 and 0 count as 1.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    /// How many loops are played (-1: forever).
    int Loops() const { return _loops; }
    /// How the next loop starts.
    LoopType GetLoopType() const { return _loopType; }
    /// Multiplies the time the tween advances by (1 by default; negative and not-a-number values give 0). A tween
    /// inside a sequence follows the sequence's time; its own scale and timing do not apply there.
    Tween& SetTimeScale(float scale);
    /// The tween's own time scale.
    float TimeScale() const { return _timeScale; }
    /// With true the tween runs on unscaled time, so a time scale of 0 does not hold it; the timing is kept.
    Tween& SetUpdate(bool ignoreTimeScale);
    /// Chooses when the tween is advanced and whether it ignores the engine's time scale.
    Tween& SetUpdate(UpdateTiming timing, bool isIndependentUpdate = false);
    /// When the tween is advanced.
    UpdateTiming GetUpdateTiming() const { return _timing; }
    /// Whether the tween runs on unscaled time.
    bool IgnoresTimeScale() const { return _ignoreTimeScale; }
    /// Links the tween to an engine object: once the object is destroyed the tween is killed without completing;
    /// `TweenManager::Kill(target)` finds it.
    Tween& SetTarget(const Ptr<Object>& target);
    /// The object the tween is linked to, if it is still referenced.
    Ptr<Object> Target() const { return _link ? _link->target.lock() : nullptr; }
    /// Files the tween under an object only for `TweenManager::Kill` and `TweensOf` (no lifetime link).
    Tween& SetId(const Ptr<Object>& id);
    /// The object the tween is filed under by `SetId` (identity only; it may have gone).
    const Object* Id() const { return _link ? _link->id : nullptr; }
    /// Called once, when the tween starts after its delay.
    Tween& OnStart(std::function<void()> callback);
    /// Called once per completion, after the final values are applied.
    Tween& OnComplete(std::function<void()> callback);
    /// Called once when the tween is killed, after any completion.
    Tween& OnKill(std::function<void()> callback);

    /// Length of one loop, or of all loops with `includeLoops` (infinite for endless loops); delay excluded.
    float Duration(bool includeLoops = true) const;
    /// Time played after the delay: within the current loop, or over all loops with `includeLoops`.
    float Elapsed(bool includeLoops = true) const;
    /// Loops played to their end.
    int CompletedLoops() const;

    /// False once killed (completion kills a tween that is not inside a sequence).
    bool IsActive() const { return _active; }
    /// True while active and not paused.
    bool IsPlaying() const { return _active && _playing; }
    /// True once the tween reached its end.
    bool IsComplete() const { return _complete; }
    /// True once the delay passed and the start values were read.
    bool IsStarted() const { return _started; }
    /// True when the tween belongs to a sequence, which then drives it (its own controls do nothing).
    bool IsNested() const { return _nested; }

    /// Holds the tween where it is.
    void Pause();
    /// Resumes a paused tween.
    void Play();
    /// Puts the tween back to its start values and pauses it; with `includeDelay` its delay runs again.
    void Rewind(bool includeDelay = true);
    /// Jumps to the end (to the end of the current loop for endless loops) and kills the tween. With
    /// `withCallbacks` the callbacks on the way run (a sequence's callbacks and its tweens' completions, then
    /// the completion callback); without, only the kill callback runs.
    void Complete(bool withCallbacks = true);
    /// Stops the tween for good; with `complete` it first jumps to the end as `Complete` does. Idempotent.
    void Kill(bool complete = false);
    /// Jumps to `elapsed` seconds after the delay (over all loops) without calling the callbacks on the way, and
    /// plays or pauses it. Reaching the end completes the tween (its completion callback runs).
    void Goto(float elapsed, bool andPlay = false);
    /// A task that ends when the tween completes or is killed (at once for a tween that has ended).
    Task<> WaitForEnd();

protected:
    Tween();

    /// Length of one loop in seconds.
    virtual float LoopDuration() const = 0;
    /// Reads start values; called once, when the tween starts.
    virtual void Startup() {}
    /// Applies the state at `easedFraction` of a loop (1 is its end); `loopIndex` counts the loops before this
    /// one for incremental loops (0 otherwise). Callbacks on the way run only `withCallbacks`.
    virtual void Render(float easedFraction, int loopIndex, bool withCallbacks) = 0;
    /// A new loop restarts (restart and incremental loops, and rewinds): a sequence puts its tweens back.
    virtual void OnRestart() {}
    /// Shows the start values after a rewind (by default: renders the start of the first loop).
    virtual void RenderStart() { Render(EasedFraction(0.0f), 0, false); }
    /// Whether every loop crossed in one step must be played to its end (sequences: their callbacks).
    virtual bool PlaysEveryLoop() const { return false; }
    /// The tween was killed: a sequence kills its tweens.
    virtual void OnKilled() {}
    /// Drops what the tween holds (setters, children) once the manager discards it; calls nothing.
    virtual void Release() {}

    /// Calls a stored callback with the manager's protection: nothing is freed while it runs, what it throws is
    /// logged. The slot may be replaced from inside the call.
    void Fire(std::function<void()>& slot);

    /// Renders a plain frame, the same as `Render(easedFraction, 0, true)` without the virtual call; true when
    /// it was only a plain move that left the tween's play state (active, complete) as it was.
    using PlainRender = bool (*)(Tween& tween, float easedFraction);
    /// Lets the manager advance this tween through its dense frame path while nothing rare is set.
    void SetPlainRender(PlainRender render) { _plainRender = render; }
    /// Settings that a frame reads changed: the manager's or the sequence's dense copy of them is dropped.
    void SettingsChanged();

private:
    friend class Sequence;
    friend class TweenManager;
    friend struct FloatFrame;

    // Where the manager files the tween under an object (target or id).
    struct IndexSlot
    {
        const Object* key = nullptr;
        uint32_t position = 0;
    };
    // The objects a tween is linked to and where the manager files it under them (made on first use).
    struct Link
    {
        Weak<Object> target;
        const Object* targetRaw = nullptr;
        const Object* id = nullptr;
        IndexSlot indexed[2];
    };
    // What most tweens never use, kept out of the way of a frame's reads (made on first use).
    struct Extras
    {
        std::unique_ptr<AnimationCurve> easeCurve;
        CustomEase customEase;
        std::function<void()> onStart;
        std::function<void()> onComplete;
        std::function<void()> onKill;
        std::unique_ptr<TaskCompletionSource<>> endSource;
    };

    // The common move, kept short: a started tween of one loop to a time between its start and its end.
    bool MoveWithinLoop(float elapsed, bool withCallbacks)
    {
        if (!_started || !(elapsed >= 0.0f) || !(elapsed < _fullDuration))
            return false;
        if (_loops != 1)
            return MoveWithinCurrentLoop(elapsed, withCallbacks);
        _elapsed = elapsed;
        _completedLoops = 0;
        _complete = false;
        float fraction = elapsed * _inverseLoopDuration;
        Render(_customEasing ? EasedFraction(fraction)
                             : EvaluateEase(_resolvedEase, fraction, _easeOvershootOrAmplitude, _easePeriod),
               0, withCallbacks);
        return true;
    }
    // The time a frame advances by: not a number, negative or infinite give 0.
    static float FrameStep(float delta, float timeScale)
    {
        float step = delta * timeScale;
        return step > 0.0f && step <= 3.0e38f ? step : 0.0f;
    }
    // One frame of a tween outside sequences.
    void Advance(float deltaTime, float unscaledDeltaTime)
    {
        if (TargetLost())
        {
            KillInternal();
            return;
        }
        float step = FrameStep(_ignoreTimeScale ? unscaledDeltaTime : deltaTime, _timeScale);
        if (_delayElapsed >= _delay && MoveWithinLoop(_elapsed + step, true))
            return;
        AdvanceBy(step);
    }
    // Below this many loops a loop's bounds are exact in double precision and agree with the division's floor.
    static constexpr int MaxLoopsCheckedByBounds = 1 << 28;

    // Whether the next frames are plain moves within the started loop of the last move, with nothing to call on
    // the way: the only loop, or one of several whose render needs no loop count (incremental value loops after
    // the first add their change).
    bool RunsPlain() const
    {
        if (_plainRender == nullptr || !_active || !_playing || !_started || _complete || _customEasing ||
            _delayElapsed < _delay)
            return false;
        if (_loops == 1)
            return true;
        return _loopDuration > 0.0f && _completedLoops == _loopIndex && _loopIndex < MaxLoopsCheckedByBounds &&
               (_loopType != LoopType::Incremental || _loopIndex == 0 || _isSequence);
    }

    // Asks for the lines a frame of this tween reads, so that a walk over many tweens overlaps their memory waits
    // instead of meeting them one by one: its last fields and the first `bytes` from them on (a value tween's
    // setter, a sequence's timeline and position).
    void PrefetchFrame(std::ptrdiff_t bytes) const
    {
        const char* first = reinterpret_cast<const char*>(&_active);
        for (std::ptrdiff_t offset = 0; offset < bytes; offset += 64)
            __builtin_prefetch(first + offset);
        __builtin_prefetch(first + bytes - 1);
    }

    // The same for a tween of several loops that stays in the loop of its last move.
    bool MoveWithinCurrentLoop(float elapsed, bool withCallbacks);
    void AdvanceBy(float step);
    // Moves to `time` seconds counted from before the delay (the time a sequence places a child at).
    void MoveToTime(float time, bool withCallbacks);
    // Moves to `elapsed` seconds after the delay; `atEnd` treats it as the end of its loop (completion).
    void MoveTo(float elapsed, bool withCallbacks, bool atEnd = false);
    void StartIfNeeded(bool withCallbacks);
    // Back to the start values of the first loop, silently (rewinds, restarted loops of a parent sequence).
    void RewindToStart();
    void RenderLoop(int loopIndex, float position, bool withCallbacks);
    void KillInternal();
    void Finish(bool withCallbacks);
    void ResolveEnd();
    void ReleaseAll();
    bool TargetLost() const { return _hasTarget && (_link->target.expired() || !_link->targetRaw->IsAlive()); }
    bool AtStart() const { return _elapsed == 0.0f && _loopIndex == 0 && !_complete; }
    float FullDuration() const;
    // The start: durations and the ease kind are fixed from here on (until changed by a setter).
    void CacheSettings();
    float EaseAt(float fraction) const;

    Extras& GetExtras();
    void FireOwn(std::function<void()> Extras::* slot);
    // Something a frame of the tree this tween belongs to reads changed: its root's replay of the last walk is
    // dropped.
    void TreeChanged();

    // The manager's bookkeeping: its list and the place in it; what only rare frames read.
    int _list = -1;
    uint32_t _slot = 0;
    PlainRender _plainRender = nullptr;
    std::unique_ptr<Link> _link;
    std::unique_ptr<Extras> _extras;
    // The root of the started sequence tree this tween belongs to (a root: itself), while the tree is laid out.
    Sequence* _treeRoot = nullptr;

    // The settings a frame reads.
    float _loopDuration = 0.0f;
    float _inverseLoopDuration = 0.0f;
    float _fullDuration = 0.0f;
    float _delay = 0.0f;
    float _timeScale = 1.0f;
    float _easeOvershootOrAmplitude = StandardEaseParameter;
    float _easePeriod = StandardEaseParameter;
    int _loops = 1;
    Ease _ease = Ease::Unset;
    Ease _resolvedEase = Ease::Linear;
    LoopType _loopType = LoopType::Restart;
    UpdateTiming _timing = UpdateTiming::Normal;

    // What every frame checks or writes, last, beside what a subclass keeps first (a value tween's setter): a
    // sequence's plain frame of a child touches only these lines of it (the manager's plain frame of a float tween
    // only its setter, the frame keeping `_elapsed`).
    bool _active = true;
    bool _playing = true;
    bool _started = false;
    bool _complete = false;
    bool _ended = false;
    bool _nested = false;
    bool _ignoreTimeScale = false;
    bool _hasTarget = false;
    bool _customEasing = false;
    // A sequence: the manager's walk asks for its tree's memory ahead.
    bool _isSequence = false;
    float _delayElapsed = 0.0f;
    int _loopIndex = 0;
    int _completedLoops = 0;
    // Counts changes of what a frame reads (settings, play state, kill): a sequence's copy of a child's frame
    // settings holds while the count it was made at still stands.
    uint32_t _settingsVersion = 0;
    float _elapsed = 0.0f;
};

} // namespace Engine
