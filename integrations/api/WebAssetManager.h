#pragma once

#include <memory>
#include <string>

#include "presentation/dynamicsprites/IDynamicSpriteAssetController.h"

namespace Vesk::WebAssets
{

/// A picture loaded from one web address.
class WebSpriteAssetController : public DynamicSprites::IDynamicSpriteAssetController
{
public:
    virtual const std::string& Address() const = 0;
    /// Starts loading; nothing when it is loading or loaded.
    virtual void Load() = 0;
};

/// The service that gives pictures loaded from web addresses.
class WebAssetManager
{
public:
    using SourcePtr = std::shared_ptr<WebSpriteAssetController>;

    virtual ~WebAssetManager() = default;
    /// The shared source of the picture at `address` (one per address); it starts loading at once when
    /// `loadInstantly`.
    virtual SourcePtr GetWebSprite(const std::string& address, bool loadInstantly) = 0;
    /// A source of the caller's own for `address`, not loading yet; the caller disposes of it.
    virtual SourcePtr CreateWebSpriteAssetController(const std::string& address) = 0;
};

} // namespace Vesk::WebAssets
