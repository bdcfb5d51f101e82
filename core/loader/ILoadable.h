#pragma once

#include <functional>

#include "core/loader/ILoadInterface.h"
#include "platform/tasks/Task.h"

namespace Vesk::Loader
{

/// The progress callback of a load: called with the progress so far, 0..1.
using LoadProgressCallback = std::function<void(float)>;

/// An object that the loader loads.
class ILoadable : public virtual ILoadInterface
{
public:
    /// Loads the object, reporting progress 0..1 through `progress`; the task completes once it is loaded.
    virtual Engine::Task<> Load(LoadProgressCallback progress) = 0;
};

} // namespace Vesk::Loader
