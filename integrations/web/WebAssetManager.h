#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/loader/ALoadableServiceManager.h"
#include "integrations/api/WebAssetManager.h"

namespace Vesk::Integrations::Web
{

class WebSpriteAssetController;

/// The service of web pictures: one shared source per address for the whole run, and sources of their own for
/// callers that dispose of them. Registered under the web-assets interface; it needs no loading.
class WebAssetManager final : public Loader::ALoadableServiceManager<Vesk::WebAssets::WebAssetManager>,
                              public Vesk::WebAssets::WebAssetManager
{
public:
    SourcePtr GetWebSprite(const std::string& address, bool loadInstantly) override;
    SourcePtr CreateWebSpriteAssetController(const std::string& address) override;

protected:
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;

private:
    std::map<std::string, std::shared_ptr<WebSpriteAssetController>> _webSpriteControllers;
};

} // namespace Vesk::Integrations::Web
