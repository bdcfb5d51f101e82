#pragma once

#include "core/globalmanager/AGame.h"
#include "platform/scene/Coroutine.h"

namespace Vesk::Core::GlobalManager
{

/// A wait for routines that run across frames: keeps the routine waiting until a service is registered
/// under T (`co_yield std::make_shared<WaitForService<IFoo>>();`).
template <class T> class WaitForService final : public Engine::CustomYieldInstruction
{
public:
    /// True while nothing is registered under T.
    bool keepWaiting() override { return !AGame::IsServiceRegistered<T>(); }
};

} // namespace Vesk::Core::GlobalManager
