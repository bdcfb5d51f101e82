/*
 * Registers the loader's scene components with their service interface, and the hook that unloads
 * the managers scene on a soft reboot. The two registries are checked separately, each by looking
 * for BaseLoaderController's own entry, so a call with just one of them filled adds only the other
 * part.
 */
#include "core/loader/controller/LoaderControllerTypes.h"

#include <algorithm>
#include <typeindex>

#include "core/loader/controller/BaseLoaderController.h"
#include "core/loader/controller/IGameLoader.h"
#include "core/loader/controller/LoaderDisplay.h"
#include "core/loader/controller/LoaderDisplayHider.h"
#include "core/reboot/RebootPhase.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Loader
{

void RegisterLoaderControllerTypes(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    // One type stands for the whole block: when the controller is found, the other three are taken
    // as registered too, so a type added here shares that condition.
    if (types.Find<BaseLoaderController>() == nullptr)
    {
        types.Register<IGameLoader>("Vesk.Loader.IGameLoader").AsInterface();
        types.Register<BaseLoaderController>("Vesk.Loader.BaseLoaderController")
            .Base<Engine::MonoBehaviour>()
            .Interface<IGameLoader>()
            .Factory();
        types.Register<LoaderDisplay>("Vesk.Loader.LoaderDisplay").Base<Engine::MonoBehaviour>().Factory();
        types.Register<LoaderDisplayHider>("Vesk.Loader.LoaderDisplayHider")
            .Base<Engine::MonoBehaviour>()
            .Interface<Engine::IAssetFieldReader>()
            .Factory();
    }

    const auto& entries = reboots.Entries();
    // Owner and member name must match what the call below registers. If the two texts drifted
    // apart, the search would miss the earlier entry and a second call would add the hook again.
    bool marked = std::any_of(entries.begin(), entries.end(), [](const Engine::RebootEntry& entry) {
        return entry.Owner == std::type_index(typeid(BaseLoaderController)) && entry.MemberName == "OnRebootGame";
    });
    if (!marked)
        reboots.ExecuteOnRebootAwaited<BaseLoaderController>(
            static_cast<int>(Vesk::Core::GlobalManager::Reboot::RebootPhase::ManagersUnload), "OnRebootGame",
            &BaseLoaderController::OnRebootGame);
}

} // namespace Vesk::Loader
