#pragma once

// Data-only stand-in of the engine's material: which shader draws with it and the values of its properties.
// Nothing is drawn headless.

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/math/Vector2.h"
#include "platform/object/Object.h"
#include "platform/render/ShaderPropertySheet.h"

namespace Engine
{

/// How something is drawn: a shader, named, and its property values (floats, vectors, colours, textures with
/// their offset and scale). Without shaders to declare properties, a material has a property once a value was set
/// under its name (`HasProperty`).
class Material : public Object, public ShaderPropertySheet
{
public:
    /// A material of the shader named `shaderName`.
    explicit Material(std::string shaderName);
    /// An independent copy of `source` (same name, shader and property values); an empty source gives an empty
    /// shader name and no properties.
    explicit Material(const Ptr<Material>& source);
    ~Material() override;

    /// Full name of the shader ("UI/Default", "Custom/LinearFill").
    const std::string& shaderName() const { return _shaderName; }
    /// Switches the shader.
    void SetShaderName(std::string shaderName) { _shaderName = std::move(shaderName); }

    /// True when the material holds a value under the property id.
    bool HasProperty(int32_t id) const { return Has(id); }
    /// True when the material holds a value under the property name.
    bool HasProperty(std::string_view name) const;

    /// The "_Color" property.
    Color color() const { return GetColor(std::string_view("_Color")); }
    /// Sets the "_Color" property.
    void SetColor(Color value) { ShaderPropertySheet::SetColor(std::string_view("_Color"), value); }
    using ShaderPropertySheet::SetColor;
    /// The "_MainTex" property.
    Ptr<Texture> mainTexture() const { return GetTexture(std::string_view("_MainTex")); }
    /// Sets the "_MainTex" property.
    void SetMainTexture(Ptr<Texture> texture) { SetTexture(std::string_view("_MainTex"), std::move(texture)); }

    /// The placement offset of the texture property `id` (zero until set).
    Vector2 GetTextureOffset(int32_t id) const;
    /// The placement offset of the texture property `name`.
    Vector2 GetTextureOffset(std::string_view name) const;
    /// Sets the placement offset of a texture property.
    void SetTextureOffset(int32_t id, Vector2 offset) { _textureOffsets[id] = offset; }
    /// Sets the placement offset of the texture property `name`.
    void SetTextureOffset(std::string_view name, Vector2 offset);
    /// The tiling of the texture property `id` (one until set).
    Vector2 GetTextureScale(int32_t id) const;
    /// Sets the tiling of a texture property.
    void SetTextureScale(int32_t id, Vector2 scale) { _textureScales[id] = scale; }

    /// Takes every property value (and texture placement) of `source`, keeping the shader.
    void CopyPropertiesFromMaterial(const Material& source);

private:
    std::string _shaderName;
    std::unordered_map<int32_t, Vector2> _textureOffsets;
    std::unordered_map<int32_t, Vector2> _textureScales;
};

} // namespace Engine
