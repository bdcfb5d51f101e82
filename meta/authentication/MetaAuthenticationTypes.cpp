#include "meta/authentication/MetaAuthenticationTypes.h"

#include "meta/authentication/AccountDeletionButton.h"
#include "meta/authentication/PlatformLinkButton.h"
#include "meta/authentication/PlatformLinkPromptWindowController.h"
#include "meta/authentication/QelAuthenticationManager.h"
#include "meta/authentication/QelMigrationWindowController.h"
#include "meta/authentication/QelPlatformSignUpWindowController.h"
#include "meta/authentication/UserIdView.h"
#include "meta/authentication/UserNameView.h"
#include "meta/authentication/VariableUserIdProvider.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMetaAuthenticationTypes(Engine::TypeRegistry& types)
{
    types.Register<Authentication::UI::AccountDeletionButton>("Authentication.UI.AccountDeletionButton")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
    types
        .Register<Entities::Authentication::QelAuthenticationManager>(
            "Entities.Authentication.QelAuthenticationManager")
        .Base<Vesk::GameServices::Authentication::AuthenticationManager>()
        .Factory();
    types
        .Register<Entities::Authentication::View::PlatformLinkPromptWindowController>(
            "Entities.Authentication.View.PlatformLinkPromptWindowController")
        .Base<Vesk::View::BaseWindowController>()
        .Factory();
    types
        .Register<Entities::Authentication::View::QelMigrationWindowController>(
            "Entities.Authentication.View.QelMigrationWindowController")
        .Base<Vesk::GameServices::Authentication::MigrationWindowController>()
        .Factory();
    types
        .Register<Entities::Authentication::View::QelPlatformSignUpWindowController>(
            "Entities.Authentication.View.QelPlatformSignUpWindowController")
        .Base<Vesk::GameServices::Authentication::PlatformSignUpWindowController>()
        .Factory();
    types.Register<Entities::Authentication::View::UserIdView>("Entities.Authentication.View.UserIdView")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
    types.Register<Entities::Authentication::View::UserNameView>("Entities.Authentication.View.UserNameView")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
    types.Register<Entities::Authentication::VariableUserIdProvider>("Entities.Authentication.VariableUserIdProvider")
        .Base<Engine::MonoBehaviour>()
        .Interface<IQuarnUserIDProvider>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types
        .Register<Vesk::GameServices::Authentication::View::PlatformLinkButton>(
            "Vesk.GameServices.Authentication.View.PlatformLinkButton")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
}

} // namespace Cogfront
