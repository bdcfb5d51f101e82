#pragma once

// The whole task library in one include: tasks, completion sources, cancellation, combinators and
// frame waits.

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/FrameScheduler.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/tasks/ManualFrameScheduler.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskCombinators.h"
#include "platform/tasks/TaskCompletionSource.h"
