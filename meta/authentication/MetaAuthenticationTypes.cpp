/*
 * Tells the type registry about the two account classes, giving each a string name, its base and a
 * factory.
 */
#include "meta/authentication/MetaAuthenticationTypes.h"

#include "meta/authentication/QelAuthenticationManager.h"
#include "meta/authentication/VariableUserIdProvider.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMetaAuthenticationTypes(Engine::TypeRegistry& types)
{
    types
        .Register<Entities::Authentication::QelAuthenticationManager>(
            "Entities.Authentication.QelAuthenticationManager")
        .Base<Vesk::GameServices::Authentication::AuthenticationManager>()
        .Factory();
    // Unlike the manager above, this type also lists two interfaces, so both are recorded beside
    // its MonoBehaviour base.
    types.Register<Entities::Authentication::VariableUserIdProvider>("Entities.Authentication.VariableUserIdProvider")
        .Base<Engine::MonoBehaviour>()
        .Interface<IQuarnUserIDProvider>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Cogfront
