#pragma once

#include <string>

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::TaskQueue
{

/// Raised by a task to end its queue's run: the tasks after it are not started.
class InterruptQueueException : public Engine::Exception
{
public:
    explicit InterruptQueueException(std::string message = "The task queue's run was interrupted")
        : Engine::Exception(std::move(message))
    {
    }
};

} // namespace Vesk::TaskQueue
