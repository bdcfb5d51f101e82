/*
 * Changes one material value of a renderer by reading its property block, editing it and writing
 * it back. Both public functions pass their edit to `ChangeBlock`, which works on one block shared
 * by all calls.
 */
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
// Copies the renderer's block out, lets `set` change one value and writes the block back.
template <class TSet> void ChangeBlock(const Engine::Ptr<Engine::Renderer>& renderer, TSet set)
{
    // A dead or null renderer is ignored without an error.
    if (!Engine::IsAlive(renderer))
        return;
    auto& block = PropBlock();
    // Reading comes first because the write hands over the whole block; a colour set earlier would
    // be lost when a texture is set.
    renderer->GetPropertyBlock(block);
    set(block);
    renderer->SetPropertyBlock(block);
}
} // namespace

void SetPerRendererColor(const Engine::Ptr<Engine::Renderer>& renderer, Engine::Color color,
                         std::string_view propertyName)
{
    ChangeBlock(renderer, [&](Engine::MaterialPropertyBlock& block) { block.SetColor(propertyName, color); });
}

void SetPerRendererTexture(const Engine::Ptr<Engine::Renderer>& renderer, const Engine::Ptr<Engine::Texture>& texture)
{
    ChangeBlock(renderer,
                [&](Engine::MaterialPropertyBlock& block) { block.SetTexture(DefaultTexPropertyName, texture); });
}

} // namespace Vesk::Render::RendererHelper
