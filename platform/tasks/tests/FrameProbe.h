#pragma once

#include <memory>

namespace TaskTests
{

/// A local of a coroutine: sets its flag when the coroutine's frame is destroyed.
struct FrameProbe
{
    std::shared_ptr<bool> Destroyed;
    ~FrameProbe() { *Destroyed = true; }
};

} // namespace TaskTests
