#pragma once

#include <memory>
#include <type_traits>

#include "core/globalmanager/IApplicationPauseHandler.h"
#include "core/globalmanager/IApplicationQuitHandler.h"
#include "core/globalmanager/IOnEndOfFrameHandler.h"
#include "core/globalmanager/IServiceRegistrationHandler.h"
#include "core/globalmanager/IUpdateHandler.h"
#include "platform/object/Object.h"

namespace Vesk::Core::GlobalManager
{

/// The handler interfaces one service implements, found once per registration.
struct ServiceHandlers
{
    /// The service as a pause handler, or null.
    Engine::Ptr<IApplicationPauseHandler> Pause;
    /// The service as an update handler, or null.
    Engine::Ptr<IUpdateHandler> Update;
    /// The service as an end-of-frame handler, or null.
    Engine::Ptr<IOnEndOfFrameHandler> EndOfFrame;
    /// The service as a quit handler, or null.
    Engine::Ptr<IApplicationQuitHandler> Quit;
    /// The service as a registration handler, or null.
    Engine::Ptr<IServiceRegistrationHandler> Registration;

    /// The interfaces `service` implements.
    template <class T> static ServiceHandlers Of(const Engine::Ptr<T>& service)
    {
        ServiceHandlers handlers;
        if constexpr (std::is_polymorphic_v<T>)
        {
            handlers.Pause = std::dynamic_pointer_cast<IApplicationPauseHandler>(service);
            handlers.Update = std::dynamic_pointer_cast<IUpdateHandler>(service);
            handlers.EndOfFrame = std::dynamic_pointer_cast<IOnEndOfFrameHandler>(service);
            handlers.Quit = std::dynamic_pointer_cast<IApplicationQuitHandler>(service);
            handlers.Registration = std::dynamic_pointer_cast<IServiceRegistrationHandler>(service);
        }
        return handlers;
    }
};

} // namespace Vesk::Core::GlobalManager
