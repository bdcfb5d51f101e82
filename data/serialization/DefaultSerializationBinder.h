#pragma once

#include "data/serialization/ISerializationBinder.h"

namespace Engine
{
class TypeRegistry;
}

namespace Vesk::Serialization
{

/// Names a type by its registered full name and its module's full name, and finds it again by those (or any name the
/// registry resolves: former and unique simple names too). Unregistered types have no name.
class DefaultSerializationBinder : public ISerializationBinder
{
public:
    /// A binder over `types`, which must outlive it.
    explicit DefaultSerializationBinder(const Engine::TypeRegistry& types);

    const Engine::TypeInfo& BindToType(const std::optional<std::string>& assemblyName,
                                       const std::string& typeName) const override;
    void BindToName(std::type_index serializedType, std::optional<std::string>& assemblyName,
                    std::optional<std::string>& typeName) const override;

    /// The registry it binds through.
    const Engine::TypeRegistry& Types() const { return _types; }

private:
    const Engine::TypeRegistry& _types;
};

} // namespace Vesk::Serialization
