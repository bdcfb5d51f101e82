#pragma once

#include "core/services/IService.h"
#include "platform/signals/Promise.h"

namespace Vesk::GameServices
{

/// What lower modules read of the backend services manager, which registers under this interface too: the outcome of
/// the backend's one initialisation per start-up.
class IGameServicesManager : public virtual Vesk::Core::IService
{
public:
    /// The backend's initialisation outcome.
    enum class State
    {
        Uninitialized = 0,
        Initialized = 1,
        FailedToInitialize = 2,
    };

    ~IGameServicesManager() override;

    /// The outcome so far; Uninitialized until the initialisation has ended.
    virtual State InitializeState() const = 0;
    /// Resolved with the outcome when the initialisation ends; read after that, it is resolved at once.
    virtual Engine::Promise<State>& InitializeResultPromise() = 0;
};

} // namespace Vesk::GameServices
