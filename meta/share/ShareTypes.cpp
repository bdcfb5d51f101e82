/*
 * Registers the share classes with the type registry, each under its namespace-qualified name,
 * with a base type and a factory.
 */
#include "meta/share/ShareTypes.h"

#include "meta/share/ShareGameButtonActivator.h"
#include "meta/share/ShareGameConfig.h"
#include "meta/share/ShareGameManager.h"
#include "meta/share/ShareGameWindowController.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterShareTypes(Engine::TypeRegistry& types)
{
    types.Register<ShareGameButtonActivator>("Cogfront.ShareGameButtonActivator")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
    types.Register<ShareGameConfig>("Cogfront.ShareGameConfig").Base<Engine::ScriptableObject>().Factory();
    // ShareGameManager inherits IAssetFieldReader directly, next to its service base, so the
    // interface is listed in addition to MonoBehaviour.
    types.Register<ShareGameManager>("Cogfront.ShareGameManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<ShareGameWindowController>("Cogfront.ShareGameWindowController")
        .Base<Vesk::View::BaseWindowController>()
        .Factory();
}

} // namespace Cogfront
