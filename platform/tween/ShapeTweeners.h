#pragma once

// The tweens that move a value along a shape around where it starts: punch, shake and jump.

#include "platform/tween/PropertyTweener.h"
#include "platform/tween/TweenShapes.h"

#include <vector>

namespace Engine
{

/// Swings a value (Vector2 or Vector3) along `punch` and back, dying out; it ends where it started.
template <class T> class PunchTweener final : public PropertyTweener<T>
{
public:
    /// `vibrato`: half swings over the duration; `elasticity` (0..1): how far it swings back past the start.
    PunchTweener(std::function<T()> getter, std::function<void(T)> setter, T punch, float duration, int vibrato,
                 float elasticity)
        : PropertyTweener<T>(std::move(getter), std::move(setter), duration), _punch(punch), _vibrato(vibrato),
          _elasticity(elasticity)
    {
    }

protected:
    void Render(float easedFraction, int, bool) override
    {
        this->Write(this->_startValue + _punch * TweenShapes::PunchWave(easedFraction, _vibrato, _elasticity));
    }

private:
    T _punch;
    int _vibrato;
    float _elasticity;
};

/// Shakes a value (Vector2 or Vector3) through random offsets drawn when it starts; it ends where it started.
template <class T> class ShakeTweener final : public PropertyTweener<T>
{
public:
    /// `strength`: the largest offset per axis; `vibrato`: how many offsets; `randomness` (0..180 degrees): how far
    /// each turns from the opposite of the one before; `fadeOut`: the offsets shrink towards the end.
    ShakeTweener(std::function<T()> getter, std::function<void(T)> setter, float duration, T strength, int vibrato,
                 float randomness, bool fadeOut)
        : PropertyTweener<T>(std::move(getter), std::move(setter), duration), _strength(strength), _vibrato(vibrato),
          _randomness(randomness), _fadeOut(fadeOut)
    {
    }

protected:
    void Startup() override
    {
        PropertyTweener<T>::Startup();
        _points = TweenShapes::ShakePoints(_strength, _vibrato, _randomness, _fadeOut);
    }
    void Render(float easedFraction, int, bool) override
    {
        this->Write(this->_startValue + TweenShapes::ShakeOffset(_points, easedFraction));
    }

private:
    T _strength;
    int _vibrato;
    float _randomness;
    bool _fadeOut;
    std::vector<T> _points;
};

/// Moves a position (Vector2 or Vector3) to an end value in `jumps` hops of `power` height along y.
template <class T> class JumpTweener final : public PropertyTweener<T>
{
public:
    /// Made by the jump shortcuts.
    JumpTweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, float power, int jumps,
                float duration)
        : PropertyTweener<T>(std::move(getter), std::move(setter), duration, endValue), _power(power), _jumps(jumps)
    {
    }

    /// The position reached at the end.
    const T& EndValue() const { return this->_endValue; }

protected:
    void Render(float easedFraction, int, bool) override
    {
        if (easedFraction == 1.0f)
        {
            this->Write(this->_endValue);
            return;
        }
        T position = TweenValue::Lerp(this->_startValue, this->_endValue, easedFraction);
        position.y += _power * TweenShapes::JumpArc(easedFraction, _jumps);
        this->Write(position);
    }

private:
    float _power;
    int _jumps;
};

} // namespace Engine
