/*
 * Implements copying of materials and the by-name forms of property access, which turn the name
 * into an id through `Shader::PropertyToID` and go on with that id. Texture offsets and scales
 * live in two maps beside the inherited property sheet.
 */
#include "platform/render/Material.h"

#include "platform/render/Shader.h"

namespace Engine
{

Material::Material(std::string shaderName) : _shaderName(std::move(shaderName)) {}

Material::Material(const Ptr<Material>& source)
    : Object(source ? source->Name() : std::string()), _shaderName(source ? source->_shaderName : std::string())
{
    if (source)
        CopyPropertiesFromMaterial(*source);
}

Material::~Material() = default;

bool Material::HasProperty(std::string_view name) const { return Has(Shader::PropertyToID(name)); }

Vector2 Material::GetTextureOffset(int32_t id) const
{
    // Looks up with find, as operator[] would insert an entry and cannot be used in a const
    // method.
    const auto found = _textureOffsets.find(id);
    return found == _textureOffsets.end() ? Vector2(0.0f, 0.0f) : found->second;
}

Vector2 Material::GetTextureOffset(std::string_view name) const { return GetTextureOffset(Shader::PropertyToID(name)); }

void Material::SetTextureOffset(std::string_view name, Vector2 offset)
{
    SetTextureOffset(Shader::PropertyToID(name), offset);
}

Vector2 Material::GetTextureScale(int32_t id) const
{
    const auto found = _textureScales.find(id);
    return found == _textureScales.end() ? Vector2(1.0f, 1.0f) : found->second;
}

void Material::CopyPropertiesFromMaterial(const Material& source)
{
    if (&source == this)
        return;
    // The casts limit the assignment to the property sheet base, leaving the object's name and the
    // shader name untouched.
    static_cast<ShaderPropertySheet&>(*this) = static_cast<const ShaderPropertySheet&>(source);
    _textureOffsets = source._textureOffsets;
    _textureScales = source._textureScales;
}

} // namespace Engine
