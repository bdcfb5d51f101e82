#pragma once

#include <memory>
#include <string>

#include "core/globalmanager/AGame.h"
#include "core/services/IService.h"
#include "platform/object/TypeName.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::Core
{

/// ABaseService<> is the non-generic base of every service component; ABaseService<T> registers the
/// component in the root object's registry under T (the registry key, a class or an interface).
template <class T = void> class ABaseService;

/// The non-generic base of every service component.
template <> class ABaseService<void> : public Engine::MonoBehaviour, public IService
{
public:
    /// Registers this component in the root object's registry under its key type.
    virtual void RegisterService() = 0;
    /// Unregisters this component from the root object's registry.
    virtual void UnregisterService() = 0;

protected:
    /// Logs "Service cannot be registered as '<type>'" about this object.
    void LogCannotRegister(const std::string& fullTypeName) const;
    /// Logs "Service cannot be unregistered as '<type>'" about this object.
    void LogCannotUnregister(const std::string& fullTypeName) const;
};

/// A service component registered under T, which the concrete class must implement.
template <class T> class ABaseService : public ABaseService<>
{
public:
    /// Registers under T when this object is a T; else logs an error and registers nothing.
    void RegisterService() override
    {
        if (Engine::Ptr<T> self = SelfAs())
            GlobalManager::AGame::RegisterService<T>(self);
        else
            LogCannotRegister(Engine::FullTypeName(typeid(T)));
    }

    /// Unregisters this object from T when it is a T; else logs an error.
    void UnregisterService() override
    {
        if (Engine::Ptr<T> self = SelfAs())
            GlobalManager::AGame::UnregisterService<T>(self);
        else
            LogCannotUnregister(Engine::FullTypeName(typeid(T)));
    }

private:
    Engine::Ptr<T> SelfAs()
    {
        return std::dynamic_pointer_cast<T>(std::static_pointer_cast<ABaseService<>>(weak_from_this().lock()));
    }
};

} // namespace Vesk::Core
