/*
 * Connects visual presets to web pictures by turning a preset's address into a sprite source for
 * its display.
 */
#include "integrations/web/DynamicSpriteVisualPresets.h"

#include "core/globalmanager/AGame.h"
#include "integrations/api/WebAssetManager.h"
#include "presentation/dynamicsprites/DynamicSpriteDisplay.h"

namespace Vesk::Integrations::Web
{

bool DynamicSpriteVisualSwitcher::FilterTarget(const Engine::Any& target) const
{
    return target.Is<Engine::Ptr<DynamicSprites::DynamicSpriteDisplay>>();
}

void DynamicSpriteVisualSwitcher::ApplyValue(const std::shared_ptr<Engine::Component>& target, const Engine::Any& value)
{
    const auto display = std::dynamic_pointer_cast<DynamicSprites::DynamicSpriteDisplay>(target);
    // A target of another type, or a value that is null or not a string, leaves the display as it
    // was.
    if (display == nullptr || value.IsNull() || value.Type() != typeid(std::string))
        return;
    const auto web = Core::GlobalManager::AGame::Service<Vesk::WebAssets::WebAssetManager>();
    if (web == nullptr)
        return;
    // Passing false asks for the source without starting its load.
    display->SetDynamicSprite(web->GetWebSprite(value.As<std::string>(), false));
}

} // namespace Vesk::Integrations::Web
