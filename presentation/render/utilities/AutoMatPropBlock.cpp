/*
 * Keeps material values in a block owned by the object and pushes that block to the renderer after
 * each setter, turning names into ids through one shared cache.
 */
#include "presentation/render/utilities/AutoMatPropBlock.h"

#include <optional>
#include <unordered_map>

#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

namespace Vesk::Render
{

AutoMatPropBlock::AutoMatPropBlock(Engine::Ptr<Engine::Renderer> renderer) : _renderer(std::move(renderer)) {}

int32_t AutoMatPropBlock::GetPropertyID(const std::string& name)
{
    // Created by the first call, so the cache doesn't depend on the order in which static objects
    // are initialised.
    static std::optional<std::unordered_map<std::string, int32_t>> propIDs;
    if (!propIDs)
        propIDs.emplace();
    const auto found = propIDs->find(name);
    if (found != propIDs->end())
        return found->second;
    const int32_t id = Engine::Shader::PropertyToID(name);
    propIDs->emplace(name, id);
    return id;
}

// The value enters the block before the renderer is checked, so `GetFloat` returns it even when
// the renderer is gone.
void AutoMatPropBlock::SetFloat(const std::string& name, float value)
{
    _mpb.SetFloat(GetPropertyID(name), value);
    ReapplyPropertyBlock();
}

void AutoMatPropBlock::SetVector(const std::string& name, Engine::Vector4 value)
{
    _mpb.SetVector(GetPropertyID(name), value);
    ReapplyPropertyBlock();
}

float AutoMatPropBlock::GetFloat(const std::string& name) const { return _mpb.GetFloat(GetPropertyID(name)); }

void AutoMatPropBlock::ReapplyPropertyBlock()
{
    if (Engine::IsAlive(_renderer))
        _renderer->SetPropertyBlock(_mpb);
}

} // namespace Vesk::Render
