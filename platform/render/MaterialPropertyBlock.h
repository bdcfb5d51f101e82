#pragma once

#include "platform/render/ShaderPropertySheet.h"

namespace Engine
{

/// Per-renderer overrides of material properties, without new materials: a value that a renderer copies in
/// (`Renderer::SetPropertyBlock`) and out (`Renderer::GetPropertyBlock`).
class MaterialPropertyBlock : public ShaderPropertySheet
{
public:
    /// True when the block holds no value.
    bool isEmpty() const { return Empty(); }
};

} // namespace Engine
