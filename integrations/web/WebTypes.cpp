#include "integrations/web/WebTypes.h"

#include "core/loader/ILoadable.h"
#include "integrations/web/DynamicSpriteVisualPresets.h"
#include "integrations/web/WebAssetManager.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Integrations::Web
{

void RegisterWebTypes(Engine::TypeRegistry& types)
{
    const std::string prefix = "Vesk.WebAssets.";
    types.Register<WebAssetManager>(prefix + "WebAssetManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<Loader::ILoadable>()
        .Factory();
    types.Register<DynamicSpriteVisualID>(prefix + "DynamicSpriteVisualID")
        .Base<VisualPresets::ABaseVisualID>()
        .Factory();
    types.Register<DynamicSpriteVisualPreset>(prefix + "DynamicSpriteVisualPreset")
        .Interface<VisualPresets::IVisualPreset<>>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<DynamicSpriteVisualSwitcher>(prefix + "DynamicSpriteVisualSwitcher")
        .Interface<VisualPresets::IVisualSwitcher>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::Integrations::Web
