#include "platform/tween/Sequence.h"

#include "platform/diagnostics/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

Sequence::Sequence() { SetEase(Ease::Linear); }

void Sequence::CheckBuildable() const
{
    if (IsStarted() || !IsActive())
        throw InvalidOperationException("[Sequence] A sequence can only be built before it starts");
}

Sequence& Sequence::Insert(float atPosition, const Ptr<Tween>& tween)
{
    CheckBuildable();
    if (!tween)
        throw ArgumentNullException("[Sequence] Cannot insert a null tween", "tween");
    if (tween.get() == this || tween->IsNested() || tween->IsStarted() || !tween->IsActive())
        throw InvalidOperationException("[Sequence] Only a new tween that is not in another sequence can be inserted");
    if (std::isinf(tween->FullDuration()))
        throw InvalidOperationException("[Sequence] An endlessly looping tween cannot be nested");
    atPosition = std::max(atPosition, 0.0f);
    tween->_nested = true;
    _children.push_back({atPosition, tween});
    _lastInsertAt = atPosition;
    _duration = std::max(_duration, atPosition + tween->Delay() + tween->FullDuration());
    return *this;
}

Sequence& Sequence::Append(const Ptr<Tween>& tween) { return Insert(_duration, tween); }

Sequence& Sequence::Join(const Ptr<Tween>& tween) { return Insert(_lastInsertAt, tween); }

Sequence& Sequence::AppendInterval(float seconds)
{
    CheckBuildable();
    _duration += std::max(seconds, 0.0f);
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback)
{
    CheckBuildable();
    atPosition = std::max(atPosition, 0.0f);
    _callbacks.push_back({atPosition, std::move(callback)});
    _duration = std::max(_duration, atPosition);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    return InsertCallback(_duration, std::move(callback));
}

void Sequence::Render(float easedPosition)
{
    // A restart (or a yoyo turn) rewinds the callbacks that lie ahead again.
    if (easedPosition < _lastRendered)
        for (auto& callback : _callbacks)
            if (callback.At > easedPosition)
                callback.Fired = false;
    _lastRendered = easedPosition;

    // Copies: a child's callback may kill this sequence, which releases the lists.
    auto children = _children;
    for (auto& child : children)
    {
        if (!IsActive())
            return;
        if (!child.Item->IsActive())
            continue;
        if (child.Item->TargetLost())
        {
            child.Item->Kill(false);
            continue;
        }
        float local = easedPosition - child.At;
        if (local < 0.0f)
        {
            // Before its place: only a child that already ran is rewound to its start.
            if (child.Item->IsStarted())
                child.Item->GoTo(0.0f);
            continue;
        }
        child.Item->GoToWithDelay(local);
    }
    for (size_t i = 0; i < _callbacks.size() && IsActive(); ++i)
    {
        if (_callbacks[i].Fired || _callbacks[i].At > easedPosition)
            continue;
        _callbacks[i].Fired = true;
        auto call = _callbacks[i].Call;
        if (call)
            call();
    }
}

void Sequence::Release()
{
    auto children = std::move(_children);
    _children.clear();
    _callbacks.clear();
    for (auto& child : children)
        child.Item->Kill(false);
}

} // namespace Engine
