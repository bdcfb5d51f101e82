#include "presentation/render/utilities/RendererHelper.h"

#include <optional>

#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Renderer.h"

namespace Vesk::Render::RendererHelper
{

namespace
{
Engine::MaterialPropertyBlock& PropBlock()
{
    static std::optional<Engine::MaterialPropertyBlock> block;
    if (!block)
        block.emplace();
    return *block;
}
} // namespace

void SetPerRendererColor(const Engine::Ptr<Engine::Renderer>& renderer, Engine::Color color,
                         std::string_view propertyName)
{
    if (!Engine::IsAlive(renderer))
        return;
    auto& block = PropBlock();
    renderer->GetPropertyBlock(block);
    block.SetColor(propertyName, color);
    renderer->SetPropertyBlock(block);
}

void SetPerRendererTexture(const Engine::Ptr<Engine::Renderer>& renderer, const Engine::Ptr<Engine::Texture>& texture)
{
    if (!Engine::IsAlive(renderer))
        return;
    auto& block = PropBlock();
    renderer->GetPropertyBlock(block);
    block.SetTexture(DefaultTexPropertyName, texture);
    renderer->SetPropertyBlock(block);
}

} // namespace Vesk::Render::RendererHelper
