/*
 * Tells the type registry about the update check, its rule asset, window, buttons and condition,
 * giving each a registered name, its base or interfaces and, for the concrete ones, a factory.
 */
#include "backend/integrations/clientupdate/ClientUpdateTypes.h"

#include "backend/integrations/clientupdate/ClientUpdateManager.h"
#include "backend/integrations/clientupdate/ClientUpdateRule.h"
#include "backend/integrations/clientupdate/ClientUpdateWindowController.h"
#include "backend/integrations/clientupdate/UpdateButtonControllers.h"
#include "core/loader/ILoadable.h"
#include "data/serialization/JsonContractAttribute.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::ClientUpdate
{

void RegisterClientUpdateTypes(Engine::TypeRegistry& types)
{
    // The only type here with a JSON contract, which goes with its DescribeJson. The other types
    // have no such description.
    types.Register<ClientUpdateRule>("Vesk.ClientUpdate.ClientUpdateRule")
        .Base<Engine::ScriptableObject>()
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<ClientUpdateRule>());
    types.Register<ClientUpdateManager>("Vesk.ClientUpdate.ClientUpdateManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<ClientUpdateWindowController>("Vesk.ClientUpdate.ClientUpdateWindowController")
        .Base<View::BaseWindowController>()
        .Factory();
    // Has no factory because UpdateDownloadProgress is pure virtual, so it cannot be instantiated.
    // It is registered ahead of RadialUpdateButtonController, which names it as its base; a new
    // kind of button would do the same and add its own factory.
    types.Register<AUpdateButtonController>("Vesk.ClientUpdate.AUpdateButtonController")
        .Base<View::AViewBehaviour>()
        .Abstract();
    types.Register<RadialUpdateButtonController>("Vesk.ClientUpdate.RadialUpdateButtonController")
        .Base<AUpdateButtonController>()
        .Factory();
    types.Register<UpdateInProgressCondition>("Vesk.ClientUpdate.UpdateInProgressCondition")
        .Interface<Conditions::ICondition>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::ClientUpdate
