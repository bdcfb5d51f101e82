#pragma once

#include <typeindex>

#include "platform/object/Any.h"

namespace Vesk::Core::GlobalManager
{

/// A listener of every registration and unregistration in the root object's registry.
class IServiceRegistrationHandler
{
public:
    virtual ~IServiceRegistrationHandler() = default;
    /// Called inside each registration, after waiters were resolved, with the service and its key type.
    virtual void OnServiceRegistered(const Engine::Any& service, std::type_index type) = 0;
    /// Called inside each unregistration, after the key was removed, with the service and its key type.
    virtual void OnServiceUnregistered(const Engine::Any& service, std::type_index type) = 0;
};

} // namespace Vesk::Core::GlobalManager
