#pragma once

// Data-only stand-in of the engine's material: which shader draws with it. Nothing is drawn headless.

#include <string>

#include "platform/object/Object.h"

namespace Engine
{

/// How something is drawn: a shader, named.
class Material : public Object
{
public:
    /// A material of the shader named `shaderName`.
    explicit Material(std::string shaderName);
    /// An independent copy of `source` (same name and shader); an empty source gives an empty shader name.
    explicit Material(const Ptr<Material>& source);
    ~Material() override;

    /// Full name of the shader ("UI/Default", "Custom/LinearFill").
    const std::string& shaderName() const { return _shaderName; }
    /// Switches the shader.
    void SetShaderName(std::string shaderName) { _shaderName = std::move(shaderName); }

private:
    std::string _shaderName;
};

} // namespace Engine
