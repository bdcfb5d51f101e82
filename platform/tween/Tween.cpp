/*
 * Carries a tween through its delay, its loops and its end, and turns elapsed time into the eased
 * fraction that a derived class renders. Time arrives through `AdvanceBy`, `MoveToTime`, `Goto` or
 * `Finish` and leads to `MoveTo`, which starts the tween if needed, finds the loop and the
 * position in it, and passes them to `RenderLoop`. Callbacks and rendering can kill the tween, so
 * `_active` is tested again after them. Timing and easing setters report to `SettingsChanged`,
 * which drops what the tree and the manager derived from the old values. `KillInternal` is the one
 * way out: it leaves the manager, runs `onKill` and releases the waiters.
 */
#include "platform/tween/Tween.h"

#include "platform/diagnostics/CallbackGuard.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

#include <cmath>
#include <limits>

namespace Engine
{

namespace
{
// Loops crossed in one step that a sequence still plays through one by one; beyond, it jumps.
constexpr int MaxLoopsPlayedPerStep = 256;

// NaN fails the comparison and infinity the second test, so both become 0 like negative numbers.
// An infinite delay thus means no delay, and a negative time scale means a standstill.
float NonNegative(float value) { return value > 0.0f && std::isfinite(value) ? value : 0.0f; }
} // namespace

Tween::Tween() : Object("Tween") {}

Tween::~Tween() = default;

// A built-in ease replaces a curve or custom function set earlier. The cached ease needs
// refreshing just for a started tween, as starting fills the cache anyway.
Tween& Tween::SetEase(Ease ease)
{
    _ease = ease;
    if (_extras)
    {
        _extras->easeCurve.reset();
        _extras->customEase = nullptr;
    }
    _customEasing = false;
    if (_started)
        CacheSettings();
    SettingsChanged();
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot)
{
    // Stored first, so the change reported by the call below covers the overshoot too.
    _easeOvershootOrAmplitude = overshoot;
    return SetEase(ease);
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period)
{
    _easeOvershootOrAmplitude = amplitude;
    _easePeriod = period;
    return SetEase(ease);
}

Tween& Tween::SetEase(const AnimationCurve& curve)
{
    Extras& extras = GetExtras();
    extras.customEase = nullptr;
    extras.easeCurve = std::make_unique<AnimationCurve>(curve);
    _customEasing = true;
    SettingsChanged();
    return *this;
}

// An empty function switches custom easing off again, and the last built-in ease applies.
Tween& Tween::SetEase(CustomEase ease)
{
    Extras& extras = GetExtras();
    extras.easeCurve.reset();
    extras.customEase = std::move(ease);
    _customEasing = extras.customEase != nullptr;
    SettingsChanged();
    return *this;
}

// Has to run after any change of ease or loops on a started tween, because `MoveTo` and
// `RenderLoop` read these copies. A loop of 2 seconds played 3 times gives 2, 0.5 and 6.
void Tween::CacheSettings()
{
    _loopDuration = LoopDuration();
    _inverseLoopDuration = _loopDuration > 0.0f ? 1.0f / _loopDuration : 0.0f;
    _fullDuration = FullDuration();
    _resolvedEase = _ease;
    // An unset ease takes the manager's default, and if that is unset as well, it becomes linear.
    if (_resolvedEase == Ease::Unset)
        _resolvedEase = TweenManager::DefaultEase();
    if (_resolvedEase == Ease::Unset)
        _resolvedEase = Ease::Linear;
}

float Tween::EaseAt(float fraction) const
{
    if (_customEasing)
        return EasedFraction(fraction);
    return EvaluateEase(_resolvedEase, fraction, _easeOvershootOrAmplitude, _easePeriod);
}

float Tween::EasedFraction(float fraction) const
{
    if (_extras && _extras->easeCurve)
        return _extras->easeCurve->Evaluate(fraction);
    if (_extras && _extras->customEase)
    {
        // The function gets a time and a duration; passing the fraction with a duration of 1 keeps
        // it independent of the tween's real length. A result that is not finite falls back to the
        // uneased fraction, so it does not reach the rendered value.
        float eased = _extras->customEase(fraction, 1.0f, _easeOvershootOrAmplitude, _easePeriod);
        return std::isfinite(eased) ? eased : fraction;
    }
    return EvaluateEase(_ease, fraction, _easeOvershootOrAmplitude, _easePeriod);
}

Tween& Tween::SetDelay(float seconds)
{
    _delay = NonNegative(seconds);
    // Keeps the time waited within the delay. After 3 seconds of waiting, a delay cut to 1 counts
    // as fully waited.
    if (!_started && _delayElapsed > _delay)
        _delayElapsed = _delay;
    SettingsChanged();
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType)
{
    // -1 means endless; 0 and other negative counts, such as -3, become a single loop.
    _loops = loops == -1 ? -1 : (loops < 1 ? 1 : loops);
    _loopType = loopType;
    if (_started)
        CacheSettings();
    SettingsChanged();
    return *this;
}

Tween& Tween::SetTimeScale(float scale)
{
    _timeScale = NonNegative(scale);
    SettingsChanged();
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale)
{
    _ignoreTimeScale = ignoreTimeScale;
    SettingsChanged();
    return *this;
}

Tween& Tween::SetUpdate(UpdateTiming timing, bool isIndependentUpdate)
{
    _ignoreTimeScale = isIndependentUpdate;
    SettingsChanged();
    if (timing != _timing)
    {
        _timing = timing;
        // The timing is stored before the move, and only a living tween that the manager holds has
        // a list to leave.
        if (_list >= 0 && _active)
            TweenManager::MoveToTiming(*this, timing);
    }
    return *this;
}

Tween& Tween::SetTarget(const Ptr<Object>& target)
{
    if (!target && !_link)
        return *this;
    if (!_link)
        _link = std::make_unique<Link>();
    _link->target = target;
    _link->targetRaw = target.get();
    _hasTarget = target != nullptr;
    SettingsChanged();
    // Tweens are looked up by target, so the manager's index has to follow the change.
    if (_list >= 0 && _active)
        TweenManager::Reindex(*this);
    return *this;
}

Tween& Tween::SetId(const Ptr<Object>& id)
{
    if (!id && !_link)
        return *this;
    if (!_link)
        _link = std::make_unique<Link>();
    _link->id = id.get();
    if (_list >= 0 && _active)
        TweenManager::Reindex(*this);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback)
{
    GetExtras().onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    GetExtras().onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback)
{
    GetExtras().onKill = std::move(callback);
    return *this;
}

float Tween::Duration(bool includeLoops) const
{
    if (!includeLoops)
        return LoopDuration();
    return FullDuration();
}

float Tween::FullDuration() const
{
    // Endless loops of a zero-length tween would never end; they play once.
    float loopDuration = LoopDuration();
    if (_loops < 0)
        return loopDuration > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
    return loopDuration * static_cast<float>(_loops);
}

// Without loops this is the time within the current one: with loops of 2 seconds, 5 seconds
// elapsed in loop 2 give 1. The manager may hold newer values than the fields, so both numbers are
// asked from it while it holds the tween.
float Tween::Elapsed(bool includeLoops) const
{
    // The replays of a tree keep its children's elapsed times in its root's record.
    if (_treeRoot != nullptr && _treeRoot != this && _treeRoot->_flatValid && !_treeRoot->_recording)
        _treeRoot->WriteBackReplays();
    const float elapsed = _list >= 0 ? TweenManager::ElapsedOf(*this) : _elapsed;
    if (includeLoops)
        return elapsed;
    float loopDuration = LoopDuration();
    if (loopDuration <= 0.0f)
        return 0.0f;
    if (_complete)
        return loopDuration;
    const int loopIndex = _list >= 0 ? TweenManager::LoopIndexOf(*this, _loopIndex) : _loopIndex;
    return elapsed - loopDuration * static_cast<float>(loopIndex);
}

int Tween::CompletedLoops() const
{
    // The manager's walk may hold it, as the elapsed time.
    return _list >= 0 ? TweenManager::LoopIndexOf(*this, _completedLoops) : _completedLoops;
}

void Tween::Pause()
{
    if (_active && !_nested)
        _playing = false;
    SettingsChanged();
}

void Tween::Play()
{
    if (_active && !_nested)
        _playing = true;
    SettingsChanged();
}

void Tween::Rewind(bool includeDelay)
{
    if (!_active || _nested)
        return;
    _playing = false;
    SettingsChanged();
    // This zeroes the delay already waited, which is why the next line comes after it. Without the
    // delay, a later `Play` moves on at once. A tween not yet started has nothing to rewind, and
    // only its delay is set.
    RewindToStart();
    _delayElapsed = includeDelay ? 0.0f : _delay;
}

void Tween::Complete(bool withCallbacks)
{
    if (!_active || _nested)
        return;
    SettingsChanged();
    Finish(withCallbacks);
    KillInternal();
}

void Tween::Kill(bool complete)
{
    if (!_active)
        return;
    SettingsChanged();
    // A nested tween is killed where it stands, as its sequence decides where it goes.
    if (complete && !_nested)
        Finish(true);
    KillInternal();
}

// Skips the delay and the callbacks of whatever lies in between; reaching the end still fires
// `onComplete` and kills the tween.
void Tween::Goto(float elapsed, bool andPlay)
{
    if (!_active || _nested || std::isnan(elapsed))
        return;
    _playing = andPlay;
    SettingsChanged();
    // Noted before the move, since `MoveTo` sets `_complete` itself and the callback must not fire
    // for an end reached earlier.
    bool wasComplete = _complete;
    float full = FullDuration();
    if (elapsed < _elapsed)
        RewindToStart(); // jumping back: a sequence's tweens go back to their starts before it moves on
    // Must follow the rewind above, which resets the waited delay to zero.
    _delayElapsed = _delay;
    MoveTo(elapsed < full ? elapsed : full, false);
    if (!_active || !_complete)
        return;
    if (!wasComplete)
        FireOwn(&Extras::onComplete);
    KillInternal();
}

Task<> Tween::WaitForEnd()
{
    if (!_active || _ended)
        return Task<>::CompletedTask();
    Extras& extras = GetExtras();
    // Several callers share one source, so they are all released together.
    if (!extras.endSource)
        extras.endSource = std::make_unique<TaskCompletionSource<>>();
    return extras.endSource->Task();
}

void Tween::TreeChanged()
{
    if (_treeRoot != nullptr)
    {
        // What the replays kept goes to the tree's sequences before anything changes them.
        if (_treeRoot->_flatValid && !_treeRoot->_recording)
            _treeRoot->WriteBackReplays();
        _treeRoot->_flatValid = false;
        _treeRoot->_recordFailures = 0;
    }
}

void Tween::SettingsChanged()
{
    ++_settingsVersion;
    TreeChanged();
    if (_list >= 0)
        TweenManager::SettingsChanged(*this);
}

Tween::Extras& Tween::GetExtras()
{
    if (!_extras)
        _extras = std::make_unique<Extras>();
    return *_extras;
}

void Tween::FireOwn(std::function<void()> Extras::* slot)
{
    if (_extras && _extras.get()->*slot)
        Fire(_extras.get()->*slot);
}

// The callback is moved out while it runs, so it can assign a new one to its own slot without
// destroying the function being executed, and firing the slot again from inside does nothing.
// Afterwards it goes back, unless a replacement was set.
void Tween::Fire(std::function<void()>& slot)
{
    if (!slot)
        return;
    TweenManager::CallbackScope scope;
    std::function<void()> call = std::move(slot);
    slot = nullptr;
    Detail::Guarded(call);
    if (!slot)
        slot = std::move(call);
}

void Tween::Finish(bool withCallbacks)
{
    // At this point an already completed tween would gain nothing, and one without its target has
    // nothing to write to.
    if (_complete || TargetLost())
        return;
    float end = FullDuration();
    // An endless tween completes at the end of its current loop.
    if (std::isinf(end))
        end = LoopDuration() * static_cast<float>(_loopIndex + 1);
    _delayElapsed = _delay;
    // The flag is needed for endless tweens, whose full duration is infinite: in loop 2 of 1.5
    // seconds the end is 4.5, which no comparison with infinity would recognise as one.
    MoveTo(end, withCallbacks, true);
}

void Tween::KillInternal()
{
    if (!_active)
        return;
    // Cleared before anything else runs, so a `Kill` from within `onKill` returns at once.
    _active = false;
    _playing = false;
    ++_settingsVersion;
    TreeChanged();
    if (_list >= 0)
        TweenManager::Forget(*this);
    if (_extras)
    {
        // Taken out of the extras, so it runs once and survives if the callback releases them.
        std::function<void()> onKill = std::move(_extras->onKill);
        _extras->onKill = nullptr;
        Fire(onKill);
    }
    OnKilled();
    ResolveEnd();
}

void Tween::ResolveEnd()
{
    if (_ended)
        return;
    _ended = true;
    if (!_extras || !_extras->endSource)
        return;
    // Owned locally while the waiters resume, as their code may release the extras.
    auto source = std::move(_extras->endSource);
    TweenManager::CallbackScope scope;
    source->TrySetResult();
}

void Tween::ReleaseAll()
{
    _extras.reset();
    _customEasing = false;
    ++_settingsVersion;
    TreeChanged();
    Release();
}

void Tween::AdvanceBy(float step)
{
    if (_delayElapsed < _delay)
    {
        float waited = _delayElapsed + step;
        if (waited < _delay)
        {
            _delayElapsed = waited;
            return;
        }
        // The part of the step beyond the delay goes into the tween: with a delay of 1, 0.9 waited
        // and a step of 0.3, it moves by 0.2.
        step = waited - _delay;
        _delayElapsed = _delay;
        MoveTo(_started ? _elapsed + step : step, true);
    }
    else
        MoveTo(_elapsed + step, true);
    if (_active && _complete)
        KillInternal();
}

// Returns false, with nothing changed, when the time lies outside the current loop; the caller
// then has to use `MoveTo`. It relies on cached durations and does not start the tween, so it is
// for started tweens.
bool Tween::MoveWithinCurrentLoop(float elapsed, bool withCallbacks)
{
    // The common frame of `MoveTo` for a looping tween: no loop crossed, so nothing restarts and nothing ends.
    const float loopDuration = _loopDuration;
    // Compared in double, because a float product rounds at high loop counts and could put the
    // time on the wrong side of a loop's edge.
    const double time = elapsed;
    if (!(loopDuration > 0.0f) || _loopIndex >= MaxLoopsCheckedByBounds ||
        time < static_cast<double>(loopDuration) * _loopIndex ||
        time >= static_cast<double>(loopDuration) * (_loopIndex + 1))
        return false;
    float position = elapsed - loopDuration * static_cast<float>(_loopIndex);
    if (position < 0.0f)
        position = 0.0f;
    else if (position > loopDuration)
        position = loopDuration;
    _elapsed = elapsed;
    _completedLoops = _loopIndex;
    RenderLoop(_loopIndex, position, withCallbacks);
    if (_active)
        _complete = false;
    return true;
}

// `time` counts from the beginning of the delay: with a delay of 0.5, time 2 is 1.5 into the
// tween.
void Tween::MoveToTime(float time, bool withCallbacks)
{
    if (!(time > 0.0f))
        time = 0.0f;
    if (time < _delay)
    {
        // Back into its delay: the start values again.
        if (_started && !AtStart())
            MoveTo(0.0f, withCallbacks);
        _delayElapsed = time;
        return;
    }
    _delayElapsed = _delay;
    MoveTo(time - _delay, withCallbacks);
}

void Tween::StartIfNeeded(bool withCallbacks)
{
    if (_started)
        return;
    // Set before `Startup`, so a move made from inside does not start it twice. Settings are
    // cached after `Startup` to include what it changes, and `onStart` runs last, on a ready
    // tween.
    _started = true;
    _delayElapsed = _delay;
    Startup();
    CacheSettings();
    if (withCallbacks)
        FireOwn(&Extras::onStart);
}

void Tween::RewindToStart()
{
    if (!_started || !_active)
        return;
    _elapsed = 0.0f;
    _delayElapsed = 0.0f;
    _loopIndex = 0;
    _completedLoops = 0;
    _complete = false;
    RenderStart();
}

void Tween::MoveTo(float elapsed, bool withCallbacks, bool atEnd)
{
    if (!_active)
        return;
    StartIfNeeded(withCallbacks);
    if (!_active)
        return;

    const float loopDuration = _loopDuration;
    const float full = _fullDuration;
    if (!(elapsed > 0.0f))
        elapsed = 0.0f;
    // A zero-length tween has a full duration of 0, so its first move already reaches the end.
    bool reachesEnd = atEnd || elapsed >= full;
    if (reachesEnd && elapsed > full)
        elapsed = full;

    // With 3 loops of 2 seconds, 5 seconds give loop 2 at position 1. At 6 seconds the result is
    // loop 2 at position 2, not the beginning of a loop 3, so the final value is shown.
    int loopIndex = 0;
    float position = loopDuration;
    if (loopDuration <= 0.0f)
        loopIndex = _loops > 1 ? _loops - 1 : 0;
    else if (reachesEnd)
        loopIndex = _loops > 0 ? _loops - 1 : _loopIndex; // endless loops complete at the end of this loop
    else if (_loops == 1)
        position = elapsed;
    else
    {
        const double time = elapsed;
        if (_loopIndex < MaxLoopsCheckedByBounds && time >= static_cast<double>(loopDuration) * _loopIndex &&
            time < static_cast<double>(loopDuration) * (_loopIndex + 1))
            loopIndex = _loopIndex; // still in the loop of the last move, the common frame: no division
        else
        {
            double loopsPlayed = std::floor(time / loopDuration);
            // One below the largest int: a bigger quotient could not be cast, and `_loopIndex + 1`
            // still fits.
            loopIndex = static_cast<int>(std::min(loopsPlayed, 2147483646.0));
        }
        position = elapsed - loopDuration * static_cast<float>(loopIndex);
        if (position < 0.0f)
            position = 0.0f;
        else if (position > loopDuration)
            position = loopDuration;
    }

    if (loopIndex > _loopIndex && loopDuration > 0.0f && withCallbacks && PlaysEveryLoop())
    {
        // Play every loop crossed to its end, so a sequence's callbacks run once per loop in time order.
        int current = _loopIndex;
        // Going from loop 0 to 1000, loops 0 to 743 are skipped and 744 to 999 are played. One
        // restart stands in for the skipped ones.
        if (loopIndex - current > MaxLoopsPlayedPerStep)
        {
            current = loopIndex - MaxLoopsPlayedPerStep;
            if (_loopType != LoopType::Yoyo)
                OnRestart();
        }
        while (current < loopIndex)
        {
            RenderLoop(current, loopDuration, true);
            if (!_active)
                return;
            ++current;
            _loopIndex = current;
            // A yoyo runs back from where the last loop ended, so restarting would make it jump.
            if (_loopType != LoopType::Yoyo)
                OnRestart();
        }
    }
    else if (loopIndex != _loopIndex && _loopType != LoopType::Yoyo)
        OnRestart();

    _elapsed = elapsed;
    _loopIndex = loopIndex;
    _completedLoops = reachesEnd ? loopIndex + 1 : loopIndex;
    RenderLoop(loopIndex, position, withCallbacks);
    if (!_active)
        return;
    if (!reachesEnd)
    {
        _complete = false; // a restarted loop of a parent sequence rewinds its tweens
        return;
    }
    // Staying at the end over several moves fires `onComplete` once; moving back before the end
    // arms it again.
    if (_complete)
        return;
    _complete = true;
    if (withCallbacks)
        FireOwn(&Extras::onComplete);
    // A tween outside sequences ends when it is killed right after this.
    if (_active && _nested)
        ResolveEnd();
}

// The fraction is mirrored before easing, so odd yoyo loops retrace the same curve: a quarter into
// loop 1 renders 0.75. A zero-length loop counts as fully played, which leaves a yoyo of two such
// loops at its start. The loop number is passed on for incremental loops, and 0 otherwise.
void Tween::RenderLoop(int loopIndex, float position, bool withCallbacks)
{
    float fraction = _loopDuration > 0.0f ? position / _loopDuration : 1.0f;
    if (_loopType == LoopType::Yoyo && loopIndex % 2 == 1)
        fraction = 1.0f - fraction;
    Render(EaseAt(fraction), _loopType == LoopType::Incremental ? loopIndex : 0, withCallbacks);
}

} // namespace Engine
