#pragma once

#include "core/loader/ILoadInterface.h"
#include "platform/tasks/Task.h"

namespace Vesk::Loader
{

/// The last step of start-up, run once every load item has completed (typically: open the first screen).
class ILoadFinalizer : public virtual ILoadInterface
{
public:
    /// True when this finalizer has finished the start-up, false when it did not apply.
    virtual Engine::Task<bool> TryFinalizeLoad() = 0;
};

} // namespace Vesk::Loader
