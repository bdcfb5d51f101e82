/*
 * Enters the deep-link classes in the type registry under dotted names, each with the bases and
 * interfaces it is known by. Concrete classes, such as the manager, the adapter and the view
 * steps, end in Factory, while the classes that serve only as bases end in Abstract. Within the
 * list a base comes before the types that name it, down to the two-level chain of the view steps.
 */
#include "integrations/deeplinking/DeepLinkingTypes.h"

#include "core/loader/ILoadable.h"
#include "data/definitions/DefinitionProviderTypes.h"
#include "integrations/deeplinking/BaseDeepLinkManager.h"
#include "integrations/deeplinking/DeepLinkAction.h"
#include "integrations/deeplinking/DeepLinkViewSubActions.h"
#include "integrations/deeplinking/Preparers.h"
#include "integrations/deeplinking/UniversalDeepLinkAdapter.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::DeepLinking
{

void RegisterDeepLinkingTypes(Engine::TypeRegistry& types)
{
    // Joined with a suffix this gives the full name: "View.ScreenDeepLinkSubAction" becomes
    // "Vesk.DeepLinking.View.ScreenDeepLinkSubAction". The names are plain strings, so renaming a
    // C++ class leaves its registered name as it was.
    const std::string prefix = "Vesk.DeepLinking.";
    types.Register<BaseDeepLinkManager>(prefix + "BaseDeepLinkManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<ADeepLinkAdapter>(prefix + "ADeepLinkAdapter").Interface<Engine::IAssetFieldReader>().Abstract();
    types.Register<UniversalDeepLinkAdapter>(prefix + "UniversalDeepLinkAdapter").Base<ADeepLinkAdapter>().Factory();
    types.Register<DeepLinkAction>(prefix + "DeepLinkAction").Base<Data::AUniqueDefinition>().Factory();
    Data::RegisterDefinitionsProvider<DeepLinkActionsProvider>(types, prefix + "DeepLinkActionsProvider").Factory();
    types.Register<ADeepLinkSubAction>(prefix + "ADeepLinkSubAction").Interface<Engine::IAssetFieldReader>().Abstract();
    types.Register<AppStatePrepareSetup>(prefix + "AppStatePrepareSetup").Base<Engine::ScriptableObject>().Factory();
    // The field-reader interface is stated here on the base; the two preparers below name only
    // this base.
    types.Register<AAppStatePreparer>(prefix + "AAppStatePreparer").Interface<Engine::IAssetFieldReader>().Abstract();
    types.Register<Preparers::AppLoadedPreparer>(prefix + "Preparers.AppLoadedPreparer")
        .Base<AAppStatePreparer>()
        .Factory();
    types.Register<Preparers::CloseAllWindowsPreparer>(prefix + "Preparers.CloseAllWindowsPreparer")
        .Base<AAppStatePreparer>()
        .Factory();
    types.Register<View::AScreenDeepLinkSubAction>(prefix + "View.AScreenDeepLinkSubAction")
        .Base<ADeepLinkSubAction>()
        .Abstract();
    types.Register<View::ScreenDeepLinkSubAction>(prefix + "View.ScreenDeepLinkSubAction")
        .Base<View::AScreenDeepLinkSubAction>()
        .Factory();
    types.Register<View::AWindowDeepLinkSubAction>(prefix + "View.AWindowDeepLinkSubAction")
        .Base<ADeepLinkSubAction>()
        .Abstract();
    types.Register<View::WindowDeepLinkSubAction>(prefix + "View.WindowDeepLinkSubAction")
        .Base<View::AWindowDeepLinkSubAction>()
        .Factory();
}

} // namespace Vesk::DeepLinking
