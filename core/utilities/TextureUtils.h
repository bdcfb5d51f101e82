#pragma once

#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/render/Texture2D.h"

namespace Vesk::Core::Utils
{

/// Copies of 2D textures, read-back of render targets and the sub-texture test of sprites. Missing (null or
/// destroyed) inputs give null or do nothing. Main thread only.
class TextureUtils
{
public:
    /// A new texture of the source's size with the default settings, given the source's pixels and applied.
    static Engine::Ptr<Engine::Texture2D> GetCopy(const Engine::Ptr<Engine::Texture2D>& texture);
    /// A new 2D texture of the source's size; a 2D source's pixels are written into it and it is applied,
    /// any other texture gives a transparent black copy that is not applied (its pixels cannot be read).
    static Engine::Ptr<Engine::Texture2D> Get2DCopy(const Engine::Ptr<Engine::Texture>& texture);
    /// A new texture of the render target's size, format and flags as given, its wrap and filter modes,
    /// filled by reading the render target back.
    static Engine::Ptr<Engine::Texture2D> ToTexture2D(const Engine::Ptr<Engine::RenderTexture>& renderTexture,
                                                      Engine::TextureFormat textureFormat, bool mipChain, bool linear);
    /// Reads the whole render target into outputTexture at (0, 0) and applies it; the active render target is
    /// restored afterwards.
    static void ToTexture2D(const Engine::Ptr<Engine::RenderTexture>& renderTexture,
                            const Engine::Ptr<Engine::Texture2D>& outputTexture);
    /// True when the sprite is packed or shows less than its whole texture; false without sprite or texture.
    static bool IsSubTexture(const Engine::Ptr<Engine::Sprite>& sprite);
};

} // namespace Vesk::Core::Utils
