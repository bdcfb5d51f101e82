#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>

#include "platform/json/JsonFwd.h"

namespace Engine
{
class AssetLoadContext;
class TypeRegistry;
} // namespace Engine

namespace Vesk::DataStructures
{

/// A serialisable reference to a type, stored as its class reference: the registered full name, ", " and the
/// registering module's name ("Vesk.DataStructures.UDateTime, Vesk.Data"). A class reference read from data resolves
/// only to a type registered under that full name (or a former one) in the type registry, never to anything else.
class UType
{
public:
    /// No type.
    UType() = default;
    /// Refers to `type` (implicit, as a type converts to it); a type the registry does not know has no class
    /// reference and no full name.
    UType(std::type_index type);
    /// Refers to `type`, described by `registry`.
    UType(std::type_index type, const Engine::TypeRegistry& registry);

    /// The type, none for no type (implicit conversion to a type).
    const std::optional<std::type_index>& Type() const { return _type; }
    /// Refers to `type` (none for no type) and recomputes the class reference from the global registry.
    void SetType(std::optional<std::type_index> type);
    /// Refers to `type` and recomputes the class reference from `registry`.
    void SetType(std::optional<std::type_index> type, const Engine::TypeRegistry& registry);
    /// The stored class reference; empty for no type.
    const std::string& ClassRef() const { return m_ClassRef; }

    /// The class reference of a type: empty for no type or one the registry does not know.
    static std::string GetClassRef(std::optional<std::type_index> type, const Engine::TypeRegistry& registry);

    /// After deserialising: resolves the class reference through the registry; an empty one gives no type, one that
    /// names no registered type logs "'<class reference>' was referenced but class type was not found." and gives
    /// no type.
    void OnAfterDeserialize(const Engine::TypeRegistry& registry);
    /// Reads the asset form {"_ClassRef": "<class reference>"} and resolves it through the context's registry.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context);

    /// The type's full name, or "(None)" for no type or a type without one.
    std::string ToString() const;
    /// Both refer to the same type (two without a type are equal).
    bool Equals(const UType& other) const { return _type == other._type; }
    /// The type's hash; 0 for no type.
    int32_t GetHashCode() const;

private:
    friend void from_json(const Engine::Json& json, UType& value);

    std::string m_ClassRef;
    std::optional<std::type_index> _type;
    std::string _fullName;
};

/// The JSON form, the same as the asset form: {"_ClassRef": "<class reference>"}.
void to_json(Engine::Json& json, const UType& value);
/// Reads "_ClassRef" (null counts as empty) and resolves it through the global registry as OnAfterDeserialize does;
/// a non-object or a class reference that is no string throws JsonException.
void from_json(const Engine::Json& json, UType& value);

} // namespace Vesk::DataStructures
