#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Vector4.h"
#include "platform/object/Object.h"
#include "platform/render/MaterialPropertyBlock.h"

namespace Engine
{
class Renderer;
}

namespace Vesk::Render
{

/// A renderer's own property block, written back to the renderer on every change.
class AutoMatPropBlock
{
public:
    explicit AutoMatPropBlock(Engine::Ptr<Engine::Renderer> renderer);

    /// The engine's id of a property name, cached per name for the whole process.
    static int32_t GetPropertyID(const std::string& name);
    void SetFloat(const std::string& name, float value);
    void SetVector(const std::string& name, Engine::Vector4 value);
    float GetFloat(const std::string& name) const;
    /// Writes the block to the renderer.
    void ReapplyPropertyBlock();

private:
    Engine::Ptr<Engine::Renderer> _renderer;
    Engine::MaterialPropertyBlock _mpb;
};

} // namespace Vesk::Render
