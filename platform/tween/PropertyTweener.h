#pragma once

#include "platform/tween/Tween.h"
#include "platform/tween/TweenValue.h"

#include <functional>
#include <utility>

namespace Engine
{

/// Base of the tweens that drive one value of type T through a getter and a setter: the value is read when the
/// tween starts and every new value goes through the setter (rounded to whole numbers with snapping).
template <class T> class PropertyTweener : public Tween
{
public:
    /// Rounds every value written to whole numbers (for the number and vector types).
    PropertyTweener& SetSnapping(bool snapping)
    {
        _snapping = snapping;
        this->SettingsChanged();
        return *this;
    }
    /// Whether written values are rounded.
    bool Snapping() const { return _snapping; }
    /// The value read when the tween started (T's default before that).
    const T& StartValue() const { return _startValue; }

protected:
    PropertyTweener(std::function<T()> getter, std::function<void(T)> setter, float duration, T endValue = T())
        : _setter(std::move(setter)), _startValue(), _endValue(std::move(endValue)),
          _duration(duration > 0.0f && duration < 1.0e30f ? duration : 0.0f), _getter(std::move(getter))
    {
    }

    float LoopDuration() const override { return _duration; }
    void Startup() override
    {
        if (_getter)
            _startValue = _getter();
    }
    void Release() override
    {
        _getter = nullptr;
        _setter = nullptr;
    }

    /// Sends `value` to the setter.
    void Write(const T& value)
    {
        if (!_setter)
            return;
        if (_snapping)
            _setter(TweenValue::Snap(value));
        else
            _setter(value);
    }

    // What a frame reads first; the getter, read once, last.
    std::function<void(T)> _setter;
    T _startValue;
    T _endValue;
    float _duration;
    bool _snapping = false;
    std::function<T()> _getter;
};

} // namespace Engine
