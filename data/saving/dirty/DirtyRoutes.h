#pragma once

// The routes dirty requests take from a save-tree node up to the flag of its variable. A node remembers where its
// request ends, together with the count of route changes below, and a request whose flag is already raised there
// stops at once: whatever changes a route (listeners added or removed, a save object linked to another variable, a
// node or variable destroyed) counts one change, and every remembered route is asked again.

#include <atomic>
#include <cstdint>

namespace Vesk::Saving::Dirty::DirtyRoutes
{

namespace Detail
{
extern std::atomic<uint64_t> ChangeCount;
} // namespace Detail

/// The count of route changes so far; never 0, so 0 stands for "nothing remembered".
inline uint64_t Version() { return Detail::ChangeCount.load(std::memory_order_acquire); }

/// Something a route may pass through changed: every remembered route is stale.
inline void Changed() { Detail::ChangeCount.fetch_add(1, std::memory_order_acq_rel); }

} // namespace Vesk::Saving::Dirty::DirtyRoutes
