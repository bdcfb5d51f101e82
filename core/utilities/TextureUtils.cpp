/*
 * Creates readable 2D copies of textures and render targets and tells whether a sprite shows only
 * part of its texture. Each function first checks that its inputs are alive. Reading a render
 * target goes through the engine's global active target, which is switched for the read and then
 * put back.
 */
#include "core/utilities/TextureUtils.h"

namespace Vesk::Core::Utils
{

using Engine::Ptr;

Ptr<Engine::Texture2D> TextureUtils::GetCopy(const Ptr<Engine::Texture2D>& texture)
{
    if (!Engine::IsAlive(texture))
        return nullptr;
    auto copy = Engine::MakeObject<Engine::Texture2D>(texture->width(), texture->height());
    copy->SetPixels(texture->GetPixels());
    copy->Apply();
    return copy;
}

Ptr<Engine::Texture2D> TextureUtils::Get2DCopy(const Ptr<Engine::Texture>& texture)
{
    if (!Engine::IsAlive(texture))
        return nullptr;
    auto copy = Engine::MakeObject<Engine::Texture2D>(texture->width(), texture->height());
    // Pixels are taken only from a source that really is a 2D texture; for other kinds the cast
    // gives null and the copy stays unfilled.
    if (const auto source = std::dynamic_pointer_cast<Engine::Texture2D>(texture))
    {
        copy->SetPixels(source->GetPixels());
        copy->Apply();
    }
    return copy;
}

Ptr<Engine::Texture2D> TextureUtils::ToTexture2D(const Ptr<Engine::RenderTexture>& renderTexture,
                                                 Engine::TextureFormat textureFormat, bool mipChain, bool linear)
{
    if (!Engine::IsAlive(renderTexture))
        return nullptr;
    auto texture = Engine::MakeObject<Engine::Texture2D>(renderTexture->width(), renderTexture->height(), textureFormat,
                                                         mipChain, linear);
    // The overload called below transfers only pixels, so the sampling modes must be copied here.
    texture->SetWrapMode(renderTexture->wrapMode());
    texture->SetFilterMode(renderTexture->filterMode());
    ToTexture2D(renderTexture, texture);
    return texture;
}

void TextureUtils::ToTexture2D(const Ptr<Engine::RenderTexture>& renderTexture,
                               const Ptr<Engine::Texture2D>& outputTexture)
{
    if (!Engine::IsAlive(renderTexture) || !Engine::IsAlive(outputTexture))
        return;
    // ReadPixels names no source and reads from the active target. The previous one is kept so
    // that the caller's rendering state can be restored at the end.
    Ptr<Engine::RenderTexture> previous = Engine::RenderTexture::active();
    Engine::RenderTexture::SetActive(renderTexture);
    outputTexture->ReadPixels(
        Engine::Rect(0, 0, static_cast<float>(renderTexture->width()), static_cast<float>(renderTexture->height())), 0,
        0);
    outputTexture->Apply();
    Engine::RenderTexture::SetActive(std::move(previous));
}

bool TextureUtils::IsSubTexture(const Ptr<Engine::Sprite>& sprite)
{
    if (!Engine::IsAlive(sprite) || !Engine::IsAlive(sprite->texture()))
        return false;
    const Engine::Rect rect = sprite->rect();
    const auto& texture = sprite->texture();
    // Packed sprites count even when they fill the texture. Otherwise one differing side is
    // enough: a 64x64 sprite on a 128x64 texture gives true.
    return sprite->packed() || rect.width() != static_cast<float>(texture->width()) ||
           rect.height() != static_cast<float>(texture->height());
}

} // namespace Vesk::Core::Utils
