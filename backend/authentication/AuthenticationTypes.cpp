#include "backend/authentication/AuthenticationTypes.h"

#include "backend/authentication/AuthenticationManager.h"
#include "backend/authentication/AuthenticationNotificationWindowController.h"
#include "backend/authentication/MigrationWindowController.h"
#include "backend/authentication/PlatformSignUpWindowController.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::GameServices::Authentication
{

void RegisterAuthenticationTypes(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    const std::string prefix = "Vesk.GameServices.Authentication.";
    types.Register<AuthenticationManager>(prefix + "AuthenticationManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<AuthenticationNotificationWindowController>(prefix + "AuthenticationNotificationWindowController")
        .Base<Vesk::View::BaseWindowController>()
        .Factory();
    types.Register<MigrationWindowController>(prefix + "MigrationWindowController")
        .Base<Vesk::View::BaseWindowController>()
        .Factory();
    types.Register<PlatformSignUpWindowController>(prefix + "PlatformSignUpWindowController")
        .Base<Vesk::View::BaseWindowController>()
        .Factory();
    if (reboots.MarkModule("Vesk.GameServices.Authentication"))
        reboots.ExecuteOnReboot<AuthenticationManager>(0, "OnReboot", &AuthenticationManager::OnReboot);
}

} // namespace Vesk::GameServices::Authentication
