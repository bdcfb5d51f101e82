/*
 * Enters the support types in the type registry under fixed names, each with a base and a factory,
 * and with interfaces where they are declared. The names are plain strings, separate from the C++
 * names, so renaming a class leaves them unchanged.
 */
#include "meta/support/SupportTypes.h"

#include "meta/support/HelpshiftButton.h"
#include "meta/support/HelpshiftManager.h"
#include "meta/support/OfflineQuarnUserIDProvider.h"
#include "meta/support/TryToApplyPurchasesTask.h"
#include "meta/support/UnlockableToggle.h"
#include "meta/support/WebGLManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterSupportTypes(Engine::TypeRegistry& types)
{
    types.Register<HelpshiftButton>("HelpshiftButton").Base<Engine::MonoBehaviour>().Factory();
    // The base given is MonoBehaviour, not the service-manager template that the class derives
    // from directly; the loader interfaces are therefore listed one by one.
    types.Register<HelpshiftManager>("HelpshiftManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Vesk::Loader::IDependencyOwner>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // The registered name starts at Entities, without the enclosing Cogfront namespace. Code that
    // finds the type by name must use exactly this string.
    types.Register<Entities::TaskQueue::TryToApplyPurchasesTask>("Entities.TaskQueue.TryToApplyPurchasesTask")
        .Base<Vesk::TaskQueue::AQueueableTask>()
        .Factory();
    types.Register<Entities::Unlockables::UnlockableToggle>("Entities.Unlockables.UnlockableToggle")
        .Base<Vesk::View::AViewBehaviour>()
        .Factory();
    types
        .Register<Entities::UserIdentification::OfflineQuarnUserIDProvider>(
            "Entities.UserIdentification.OfflineQuarnUserIDProvider")
        .Base<Engine::MonoBehaviour>()
        .Interface<IQuarnUserIDProvider>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<Entities::WebGL::WebGLManager>("Entities.WebGL.WebGLManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Vesk::Utils::IWebGLInitializer>()
        .Interface<Vesk::Loader::ILoadable>()
        .Interface<Vesk::Loader::IDependencyOwner>()
        .Factory();
}

} // namespace Cogfront
