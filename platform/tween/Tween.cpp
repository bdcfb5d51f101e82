#include "platform/tween/Tween.h"

#include "platform/tween/TweenManager.h"

#include <cmath>

namespace Engine
{

Tween::Tween() : Object("Tween") {}

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease)
{
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    _delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType)
{
    _loops = loops == -1 ? -1 : (loops < 1 ? 1 : loops);
    _loopType = loopType;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale)
{
    _ignoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetTarget(const Ptr<Object>& target)
{
    _target = target;
    _hasTarget = target != nullptr;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback)
{
    _onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback)
{
    _onKill = std::move(callback);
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
    if (_loops < 0)
        return LoopDuration() > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
    return LoopDuration() * static_cast<float>(_loops);
}

float Tween::Elapsed(bool includeLoops) const
{
    if (includeLoops)
        return _elapsed;
    float loopDuration = LoopDuration();
    if (loopDuration <= 0.0f)
        return 0.0f;
    if (_complete)
        return loopDuration;
    return _elapsed - loopDuration * static_cast<float>(_completedLoops);
}

void Tween::Pause() { _playing = false; }

void Tween::Play() { _playing = true; }

void Tween::Complete() { Kill(true); }

void Tween::Kill(bool complete)
{
    if (!_active)
        return;
    if (complete && !_complete && !TargetLost())
    {
        float end = FullDuration();
        // An endless tween completes at the end of its current loop.
        if (std::isinf(end))
            end = LoopDuration() * static_cast<float>(_completedLoops + 1);
        if (!_started)
            _delayElapsed = _delay;
        GoTo(end);
        if (!_complete)
        {
            _complete = true;
            if (_onComplete)
                _onComplete();
        }
    }
    if (!_active)
        return; // a completion callback may have killed it already
    _active = false;
    auto onKill = std::move(_onKill);
    _onStart = nullptr;
    _onComplete = nullptr;
    _onKill = nullptr;
    if (onKill)
        onKill();
    Release();
}

bool Tween::TargetLost() const { return _hasTarget && !Engine::IsAlive(_target.lock()); }

void Tween::Advance(float deltaTime, float unscaledDeltaTime)
{
    if (!_active || !_playing)
        return;
    if (TargetLost())
    {
        Kill(false);
        return;
    }
    float step = _ignoreTimeScale ? unscaledDeltaTime : deltaTime;
    if (step < 0.0f)
        step = 0.0f;
    GoToWithDelay(_delayElapsed + (_started ? _elapsed : 0.0f) + step);
    if (_active && _complete && !_nested)
        Kill(false);
}

void Tween::GoToWithDelay(float time)
{
    if (time < _delay)
    {
        _delayElapsed = time > 0.0f ? time : 0.0f;
        if (_started)
            GoTo(0.0f); // rewound into its delay: back at the start values
        return;
    }
    _delayElapsed = _delay;
    GoTo(time - _delay);
}

void Tween::GoTo(float elapsed)
{
    if (!_active)
        return;
    if (!_started)
    {
        _started = true;
        Startup();
        if (_onStart)
            _onStart();
        if (!_active)
            return;
    }

    float loopDuration = LoopDuration();
    float full = FullDuration();
    if (elapsed < 0.0f)
        elapsed = 0.0f;
    bool reachesEnd = !std::isinf(full) && elapsed >= full;
    if (reachesEnd)
        elapsed = full;
    _elapsed = elapsed;

    int loopIndex = 0;
    float position = 0.0f;
    if (loopDuration <= 0.0f)
    {
        _completedLoops = _loops < 0 ? 1 : _loops;
        loopIndex = _completedLoops - 1;
        position = 0.0f;
    }
    else if (reachesEnd)
    {
        _completedLoops = _loops;
        loopIndex = _loops - 1;
        position = loopDuration;
    }
    else
    {
        _completedLoops = static_cast<int>(std::floor(elapsed / loopDuration));
        loopIndex = _completedLoops;
        position = elapsed - loopDuration * static_cast<float>(_completedLoops);
    }
    if (_loopType == LoopType::Yoyo && loopIndex % 2 == 1)
        position = loopDuration - position;

    float fraction = loopDuration > 0.0f ? position / loopDuration : 1.0f;
    Render(EvaluateEase(_ease, fraction) * loopDuration);

    if (reachesEnd && !_complete)
    {
        _complete = true;
        if (_onComplete)
            _onComplete();
    }
    else if (!reachesEnd)
        _complete = false; // a restarted loop of a parent sequence rewinds its children
}

} // namespace Engine
