#pragma once

#include <memory>
#include <string>

#include "integrations/api/WebAssetManager.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"

namespace Engine
{
class Sprite;
} // namespace Engine

namespace Vesk::Integrations::Web
{

/// The picture of one web address, downloaded once: on the first ask (or at once when made to), then kept until
/// disposed. A failed address is not tried again.
class WebSpriteAssetController final : public Vesk::WebAssets::WebSpriteAssetController,
                                       public std::enable_shared_from_this<WebSpriteAssetController>
{
public:
    /// A source of `url`, loading at once when `loadInstantly`.
    static std::shared_ptr<WebSpriteAssetController> Create(std::string url, bool loadInstantly);
    ~WebSpriteAssetController() override;
    WebSpriteAssetController(const WebSpriteAssetController&) = delete;
    WebSpriteAssetController& operator=(const WebSpriteAssetController&) = delete;

    const std::string& Address() const override { return _URL; }
    void Load() override { TryStartLoading(); }
    DynamicSprites::DynamicSpriteState State() const override { return _state; }
    /// Starts the download when it has not started; the sprite once loaded.
    bool TryGetCurrentSprite(Engine::Ptr<Engine::Sprite>& sprite) const override;
    Engine::Signal<>& OnSpriteUpdated() override { return _onSpriteUpdated; }
    /// Destroys the loaded sprite and its texture; a download still running is dropped when it arrives.
    void Dispose() override;

    /// Starts the download unless it has started: an empty or non-web address fails at once.
    void TryStartLoading() const;

private:
    explicit WebSpriteAssetController(std::string url) : _URL(std::move(url)) {}
    void OnDownloaded(Engine::Ptr<Engine::Sprite> sprite);
    void OnError(const std::string& message);
    void Fail() const;

    std::string _URL;
    // Asking for the sprite starts its download: the loading state changes behind the const interface.
    mutable DynamicSprites::DynamicSpriteState _state = DynamicSprites::DynamicSpriteState::InitializedNotLoading;
    Engine::Ptr<Engine::Sprite> _cachedSprite;
    mutable Engine::Signal<> _onSpriteUpdated;
    bool _disposed = false;
};

} // namespace Vesk::Integrations::Web
