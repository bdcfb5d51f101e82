/*
 * Hands out web sprite sources, either shared through a map keyed by address or newly made for one
 * caller.
 */
#include "integrations/web/WebAssetManager.h"

#include "integrations/web/WebSpriteAssetController.h"

namespace Vesk::Integrations::Web
{

WebAssetManager::SourcePtr WebAssetManager::GetWebSprite(const std::string& address, bool loadInstantly)
{
    // An unknown address gets a null entry here, which the reference then fills in place.
    auto& controller = _webSpriteControllers[address];
    if (controller == nullptr)
        controller = WebSpriteAssetController::Create(address, loadInstantly);
    else if (loadInstantly)
        controller->TryStartLoading();
    return controller;
}

WebAssetManager::SourcePtr WebAssetManager::CreateWebSpriteAssetController(const std::string& address)
{
    // Left out of the map, so `GetWebSprite` won't return this source.
    return WebSpriteAssetController::Create(address, false);
}

Engine::Task<> WebAssetManager::LoadRoutine(Loader::LoadProgressCallback /*progress*/) { co_return; }

} // namespace Vesk::Integrations::Web
