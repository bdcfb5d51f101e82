#include "integrations/web/WebSpriteAssetController.h"

#include "core/logging/Debug.h"
#include "integrations/web/WebUrlFetchHandlers.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Lifetime.h"

namespace Vesk::Integrations::Web
{

using DynamicSprites::DynamicSpriteState;

std::shared_ptr<WebSpriteAssetController> WebSpriteAssetController::Create(std::string url, bool loadInstantly)
{
    std::shared_ptr<WebSpriteAssetController> controller(new WebSpriteAssetController(std::move(url)));
    if (loadInstantly)
        controller->TryStartLoading();
    return controller;
}

WebSpriteAssetController::~WebSpriteAssetController() = default;

bool WebSpriteAssetController::TryGetCurrentSprite(Engine::Ptr<Engine::Sprite>& sprite) const
{
    TryStartLoading();
    sprite = _state == DynamicSpriteState::LoadedSuccesfully ? _cachedSprite : nullptr;
    return sprite != nullptr;
}

void WebSpriteAssetController::TryStartLoading() const
{
    if (_state != DynamicSpriteState::InitializedNotLoading)
        return;
    if (_URL.empty())
    {
        VDEBUG_LOG_WARNING("Trying to download sprite with empty URL!");
        Fail();
        return;
    }
    if (!IsFetchableUrl(_URL))
    {
        VDEBUG_LOG_WARNING("[WebSpriteAssetController] Only http and https addresses are fetched: " + _URL);
        Fail();
        return;
    }
    _state = DynamicSpriteState::Loading;
    // The download outlives nothing: it reaches the source only while the source lives.
    std::weak_ptr<const WebSpriteAssetController> weak = weak_from_this();
    const auto self = [weak] { return std::const_pointer_cast<WebSpriteAssetController>(weak.lock()); };
    SpriteWebUrlFetchHandler::LoadSpriteFromURL(
        _URL,
        [self](Engine::Ptr<Engine::Sprite> sprite) {
            if (const auto controller = self())
                controller->OnDownloaded(std::move(sprite));
        },
        [self](const std::string& message) {
            if (const auto controller = self())
                controller->OnError(message);
        });
}

void WebSpriteAssetController::Fail() const
{
    _state = DynamicSpriteState::FailedToLoad;
    _onSpriteUpdated.Dispatch();
}

void WebSpriteAssetController::OnDownloaded(Engine::Ptr<Engine::Sprite> sprite)
{
    if (_disposed)
    {
        Engine::Destroy(sprite->texture());
        Engine::Destroy(sprite);
        return;
    }
    _cachedSprite = std::move(sprite);
    _state = DynamicSpriteState::LoadedSuccesfully;
    _onSpriteUpdated.Dispatch();
}

void WebSpriteAssetController::OnError(const std::string& message)
{
    VDEBUG_LOG_ERROR("Error while trying to fetch url " + _URL + " - " + message);
    Fail();
}

void WebSpriteAssetController::Dispose()
{
    _disposed = true;
    if (_cachedSprite == nullptr)
        return;
    Engine::Destroy(_cachedSprite->texture());
    Engine::Destroy(_cachedSprite);
    _cachedSprite = nullptr;
}

} // namespace Vesk::Integrations::Web
