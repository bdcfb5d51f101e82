#include "platform/render/Material.h"

namespace Engine
{

Material::Material(std::string shaderName) : _shaderName(std::move(shaderName)) {}

Material::Material(const Ptr<Material>& source)
    : Object(source ? source->Name() : std::string()), _shaderName(source ? source->_shaderName : std::string())
{
}

Material::~Material() = default;

} // namespace Engine
