#pragma once

#include "platform/object/Object.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <limits>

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
};

/// A running animation of the tween stand-in: a single value tween or a sequence. Tweens are made by `Tweens::To`
/// or `Tweens::NewSequence`, start on the next `TweenManager::Update` and are killed when they complete.
/// Setters are called from the manager's update on the main thread.
class Tween : public Object
{
public:
    /// Frees the tween; nothing is called.
    ~Tween() override;

    /// Sets the ease applied over one loop; `Ease::Unset` means the library's default ease.
    Tween& SetEase(Ease ease);
    /// The ease set on this tween.
    Ease GetEase() const { return _ease; }
    /// Waits this many seconds before the tween starts (its start values are read after the delay).
    Tween& SetDelay(float seconds);
    /// The delay before the start, in seconds.
    float Delay() const { return _delay; }
    /// Plays `loops` times (-1: forever); values below -1 and 0 count as 1.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    /// How many loops are played (-1: forever).
    int Loops() const { return _loops; }
    /// With true the tween runs on unscaled time, so a time scale of 0 does not hold it.
    Tween& SetUpdate(bool ignoreTimeScale);
    /// Whether the tween runs on unscaled time.
    bool IgnoresTimeScale() const { return _ignoreTimeScale; }
    /// Links the tween to an engine object: once the object is destroyed the tween is killed without completing.
    Tween& SetTarget(const Ptr<Object>& target);
    /// The object the tween is linked to, if it is still referenced.
    Ptr<Object> Target() const { return _target.lock(); }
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
    int CompletedLoops() const { return _completedLoops; }

    /// False once killed (completion kills a tween).
    bool IsActive() const { return _active; }
    /// True while active and not paused.
    bool IsPlaying() const { return _active && _playing; }
    /// True once the tween reached its end.
    bool IsComplete() const { return _complete; }
    /// True once the delay passed and the start values were read.
    bool IsStarted() const { return _started; }
    /// True when the tween belongs to a sequence, which then drives it.
    bool IsNested() const { return _nested; }

    /// Holds the tween where it is.
    void Pause();
    /// Resumes a paused tween.
    void Play();
    /// Jumps to the end (applying the final values and completion callback), then kills the tween.
    void Complete();
    /// Stops the tween for good; with `complete` it first jumps to the end as `Complete` does. Idempotent.
    void Kill(bool complete = false);

protected:
    Tween();

    /// Length of one loop in seconds.
    virtual float LoopDuration() const = 0;
    /// Reads start values; called once, when the tween starts.
    virtual void Startup() {}
    /// Applies the state at `easedPosition` seconds into a loop (already eased, 0..LoopDuration()).
    virtual void Render(float easedPosition) = 0;
    /// Drops whatever the tween holds (setters, children) once it is killed, so nothing keeps objects alive.
    virtual void Release() {}

private:
    friend class Sequence;
    friend class TweenManager;

    // Advances by a frame's delta; used by the manager for root tweens.
    void Advance(float deltaTime, float unscaledDeltaTime);
    // Moves to `elapsed` seconds after the delay, firing start and completion as they are crossed.
    void GoTo(float elapsed);
    // Moves to `time` seconds counted from before the delay (the time a sequence places a child at).
    void GoToWithDelay(float time);
    // Whether its linked target has gone.
    bool TargetLost() const;
    float FullDuration() const;

    Ease _ease = Ease::Unset;
    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _ignoreTimeScale = false;
    bool _hasTarget = false;
    Weak<Object> _target;
    std::function<void()> _onStart;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;

    float _delayElapsed = 0.0f;
    float _elapsed = 0.0f;
    int _completedLoops = 0;
    bool _active = true;
    bool _playing = true;
    bool _started = false;
    bool _complete = false;
    bool _nested = false;
};

/// A tween of one value of type T from its current value (read by the getter when the tween starts) to an end value.
/// T needs `a + (b - a) * float`.
template <class T> class ValueTweener final : public Tween
{
public:
    /// Made by `Tweens::To`.
    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration)
        : _getter(std::move(getter)), _setter(std::move(setter)), _startValue(), _endValue(endValue),
          _duration(duration > 0.0f ? duration : 0.0f)
    {
    }

    /// The value read when the tween started (T's default before that).
    const T& StartValue() const { return _startValue; }
    /// The value reached at the end.
    const T& EndValue() const { return _endValue; }

protected:
    float LoopDuration() const override { return _duration; }
    void Startup() override
    {
        if (_getter)
            _startValue = _getter();
    }
    void Render(float easedPosition) override
    {
        if (!_setter)
            return;
        float fraction = _duration > 0.0f ? easedPosition / _duration : 1.0f;
        _setter(fraction == 1.0f ? _endValue : static_cast<T>(_startValue + (_endValue - _startValue) * fraction));
    }
    void Release() override
    {
        _getter = nullptr;
        _setter = nullptr;
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _startValue;
    T _endValue;
    float _duration;
};

/// The float tween.
using FloatTweener = ValueTweener<float>;

} // namespace Engine
