#include "platform/tasks/RoutineScope.h"

#include <utility>

namespace Engine
{
RoutineScope::~RoutineScope()
{
    ShutDown();
    for (TaskDetail::RoutineLink* link = _newest; link;)
    {
        TaskDetail::RoutineLink* older = link->_older;
        link->_scope = nullptr;
        link->_stopped = false;
        link->_older = nullptr;
        link->_newer = nullptr;
        link = older;
    }
    _newest = nullptr;
}

TaskDetail::RoutineLink* RoutineScope::NewestSuspended() const noexcept
{
    for (TaskDetail::RoutineLink* link = _newest; link; link = link->_older)
        if (link->_suspended)
            return link;
    return nullptr;
}

void RoutineScope::ShutDown() noexcept
{
    _shutDown = true;
    for (TaskDetail::RoutineLink* link = _newest; link; link = link->_older)
        link->_stopped = true;
    // A destructor that shuts down again leaves the work to the walk already under way.
    if (_destroying)
        return;
    _destroying = true;
    // Newest first, as a call stack unwinds: a routine may borrow from the routines alive when it started (a
    // callee from its caller), never from later ones. Destroying one frame may free others (the tasks it
    // produced can no longer complete), so the walk starts again from the newest each time.
    while (TaskDetail::RoutineLink* victim = NewestSuspended())
        std::exchange(victim->_suspended, {}).destroy();
    _destroying = false;
}

int RoutineScope::Count() const noexcept
{
    int count = 0;
    for (const TaskDetail::RoutineLink* link = _newest; link; link = link->_older)
        ++count;
    return count;
}

} // namespace Engine
