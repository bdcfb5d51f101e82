/*
 * Manages ownership of a routine's coroutine frame and records what its body yields. Each
 * yield_value overload stores a wait kind, plus any data it needs, in the promise and then
 * suspends, leaving the decision when to resume to the runner. Data from earlier waits is not
 * cleared, so only the fields that belong to the current kind have meaning.
 */
#include "platform/scene/Coroutine.h"

namespace Engine
{

IEnumerator& IEnumerator::operator=(IEnumerator&& other) noexcept
{
    // Without this check, self-assignment would destroy the frame and keep a dangling handle.
    if (this != &other)
    {
        if (_handle)
            _handle.destroy();
        _handle = other._handle;
        // Leaves exactly one owner, so the frame is not destroyed twice.
        other._handle = nullptr;
    }
    return *this;
}

IEnumerator::~IEnumerator()
{
    if (_handle)
        _handle.destroy();
}

std::suspend_always IEnumeratorPromise::yield_value(std::nullptr_t)
{
    kind = Detail::YieldKind::NextFrame;
    return {};
}

std::suspend_always IEnumeratorPromise::yield_value(WaitForSeconds wait)
{
    kind = Detail::YieldKind::Seconds;
    seconds = wait.seconds;
    return {};
}

std::suspend_always IEnumeratorPromise::yield_value(WaitForSecondsRealtime wait)
{
    kind = Detail::YieldKind::SecondsRealtime;
    seconds = wait.seconds;
    return {};
}

std::suspend_always IEnumeratorPromise::yield_value(WaitForEndOfFrame)
{
    kind = Detail::YieldKind::EndOfFrame;
    return {};
}

std::suspend_always IEnumeratorPromise::yield_value(WaitUntil wait)
{
    kind = Detail::YieldKind::Until;
    predicate = std::move(wait.predicate);
    return {};
}

std::suspend_always IEnumeratorPromise::yield_value(WaitWhile wait)
{
    kind = Detail::YieldKind::While;
    predicate = std::move(wait.predicate);
    return {};
}

std::suspend_always IEnumeratorPromise::yield_value(IEnumerator inner)
{
    kind = Detail::YieldKind::Nested;
    // The promise now owns the inner routine, so destroying the outer frame destroys it too.
    nested = std::move(inner);
    return {};
}

std::suspend_always IEnumeratorPromise::yield_value(std::shared_ptr<Coroutine> other)
{
    kind = Detail::YieldKind::Routine;
    routine = std::move(other);
    return {};
}

std::suspend_always IEnumeratorPromise::yield_value(std::shared_ptr<CustomYieldInstruction> wait)
{
    kind = Detail::YieldKind::Custom;
    custom = std::move(wait);
    return {};
}

Coroutine::~Coroutine() = default;

} // namespace Engine
