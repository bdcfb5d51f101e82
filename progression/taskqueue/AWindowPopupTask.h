#pragma once

#include "platform/object/Any.h"
#include "platform/tasks/Task.h"
#include "progression/taskqueue/AQueueableTask.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowReturnData.h"

namespace Vesk::TaskQueue
{

/// A queued task that opens a window and waits for its result.
class AWindowPopupTask : public AQueueableTask
{
public:
    using AQueueableTask::AQueueableTask;

    /// Opens `windowDefinition` with `context` at the root of the window stack and completes with the window's
    /// return data when it closes; at once with no data when there is no window manager (logged) or the window does
    /// not open.
    Engine::Task<View::WindowReturnData>
    OpenAndWaitForWindowResult(Engine::Ptr<View::WindowDefinition> windowDefinition, Engine::Any context);
};

} // namespace Vesk::TaskQueue
