#pragma once

#include "core/services/IService.h"
#include "platform/signals/Signal.h"

namespace Vesk::Loader
{

/// The service the loader controller registers while start-up runs: it tells other services when loading is
/// complete and when start-up is over.
class IGameLoader : public virtual Vesk::Core::IService
{
public:
    /// Dispatched once every load item has completed, before the finalizer runs.
    virtual Engine::Signal<>& LoadCompletedSignal() = 0;
    /// Dispatched once the finalizer has run, before the game is marked loaded.
    virtual Engine::Signal<>& LoadFinalizedSignal() = 0;
};

} // namespace Vesk::Loader
