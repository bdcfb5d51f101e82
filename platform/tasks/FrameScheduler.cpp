#include "platform/tasks/FrameScheduler.h"

namespace Engine
{

IFrameScheduler* TaskDetail::g_currentFrameScheduler = nullptr;

void SetCurrentFrameScheduler(IFrameScheduler* scheduler) { TaskDetail::g_currentFrameScheduler = scheduler; }

} // namespace Engine
