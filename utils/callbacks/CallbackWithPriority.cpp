/*
 * Gives callback entries a strict order by priority and then by a serial number drawn when the
 * entry is made. Copies keep their serial number, so a copy compares as 0 with its source.
 */
#include "utils/callbacks/CallbackWithPriority.h"

#include <atomic>
#include <utility>

namespace Vesk::Utils::Callbacks
{

namespace
{

uint64_t NextOrder()
{
    // Shared by the whole process. Relaxed ordering is enough, as only the uniqueness of the
    // numbers matters, not the visibility of other data.
    static std::atomic<uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

CallbackWithPriority::CallbackWithPriority(Engine::Delegate<void()> callback, CallbackPriority priority)
    : CallbackWithPriority(std::move(callback), static_cast<int32_t>(priority))
{
}

CallbackWithPriority::CallbackWithPriority(Engine::Delegate<void()> callback, int32_t priority)
    : _callback(std::move(callback)), _priority(priority), _order(NextOrder())
{
}

int32_t CallbackWithPriority::CompareTo(const CallbackWithPriority& other) const
{
    // Compared rather than subtracted, since the difference of two extreme priorities could
    // overflow.
    if (_priority != other._priority)
        return _priority < other._priority ? -1 : 1;
    if (_order != other._order)
        return _order < other._order ? -1 : 1;
    return 0;
}

int32_t CallbackWithPriority::CompareTo(const Engine::Any& obj) const
{
    const CallbackWithPriority* other = obj.Peek<CallbackWithPriority>();
    return other == nullptr ? -1 : CompareTo(*other);
}

} // namespace Vesk::Utils::Callbacks
