/*
 * Counts vibration requests in one process-wide atomic counter, so that requests from several
 * threads are not lost.
 */
#include "platform/runtime/Handheld.h"

#include <atomic>

namespace Engine
{

namespace
{

std::atomic<int64_t>& Count()
{
    static std::atomic<int64_t> count{0};
    return count;
}

} // namespace

void Handheld::Vibrate() { ++Count(); }

int64_t Handheld::VibrationCount() { return Count().load(); }

} // namespace Engine
