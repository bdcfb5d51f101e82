#pragma once

#include "platform/scene/Coroutine.h"

namespace Vesk::Utils
{

/// A wait of a number of frames for per-frame routines: `co_yield std::make_shared<WaitForFrames>(2)`. Each poll
/// while frames remain counts one down and keeps the routine waiting, so it resumes at the poll after frameCount
/// polls: frameCount frames after the yield.
class WaitForFrames final : public Engine::CustomYieldInstruction
{
public:
    /// A wait of `frameCount` frames; ArgumentOutOfRangeException for fewer than 1.
    explicit WaitForFrames(int frameCount);

    /// True while frames remain, counting one down.
    bool keepWaiting() override;

private:
    int _framesLeft;
};

} // namespace Vesk::Utils
