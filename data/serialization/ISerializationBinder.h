#pragma once

#include <optional>
#include <string>
#include <typeindex>

namespace Engine
{
struct TypeInfo;
}

namespace Vesk::Serialization
{

/// Maps types to the names written in "$type" and back. Type names come from untrusted data: a binder answers only
/// types of the type registry, and the serializer checks assignability before it creates anything.
class ISerializationBinder
{
public:
    virtual ~ISerializationBinder() = default;
    /// The registered type that `typeName` (of module `assemblyName`, when given) stands for; throws a
    /// JsonSerializationException when there is none.
    virtual const Engine::TypeInfo& BindToType(const std::optional<std::string>& assemblyName,
                                               const std::string& typeName) const = 0;
    /// The names to write for a type; `assemblyName` may stay empty (none).
    virtual void BindToName(std::type_index serializedType, std::optional<std::string>& assemblyName,
                            std::optional<std::string>& typeName) const = 0;
};

} // namespace Vesk::Serialization
