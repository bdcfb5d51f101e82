/*
 * Counts a wait down by one per poll, so an instance serves a single wait and stays finished once
 * its count is spent.
 */
#include "utils/coroutines/WaitForFrames.h"

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Utils
{

WaitForFrames::WaitForFrames(int frameCount) : _framesLeft(frameCount)
{
    if (frameCount < 1)
        throw Engine::ArgumentOutOfRangeException("Cannot wait for less that 1 frame", "frameCount");
}

bool WaitForFrames::keepWaiting()
{
    if (_framesLeft <= 0)
        return false;
    --_framesLeft;
    return true;
}

} // namespace Vesk::Utils
