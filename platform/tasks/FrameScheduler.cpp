#include "platform/tasks/FrameScheduler.h"

namespace Engine
{
namespace
{
IFrameScheduler* g_currentFrameScheduler = nullptr;
}

IFrameScheduler* CurrentFrameScheduler() { return g_currentFrameScheduler; }

void SetCurrentFrameScheduler(IFrameScheduler* scheduler) { g_currentFrameScheduler = scheduler; }

} // namespace Engine
