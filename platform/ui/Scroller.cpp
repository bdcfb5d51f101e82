/*
 * Keeps a scroll position and moves it at once or, through Update, along an eased glide that
 * ScrollTo sets up; Move reports real changes only.
 */
#include "platform/ui/Scroller.h"

#include <algorithm>

#include "platform/runtime/Time.h"

namespace Engine
{

void Scroller::SetPosition(float position)
{
    _scrolling = false;
    Move(position);
}

void Scroller::ScrollTo(float position, float duration)
{
    if (!(duration > 0.0f))
    {
        SetPosition(position);
        return;
    }
    _scrolling = true;
    _from = _position;
    _to = position;
    _duration = duration;
    _elapsed = 0.0f;
}

void Scroller::Update()
{
    if (!_scrolling)
        return;
    _elapsed += Time::unscaledDeltaTime();
    const float t = std::min(_elapsed / _duration, 1.0f);
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    // Cleared before Move so that a listener can start a new glide. Halfway in time, a glide from
    // 0 to 4 stands at 3.
    if (t >= 1.0f)
        _scrolling = false;
    Move(t >= 1.0f ? _to : _from + (_to - _from) * eased);
}

void Scroller::Move(float position)
{
    if (position == _position)
        return;
    _position = position;
    _onValueChanged.Dispatch(position);
}

} // namespace Engine
