/*
 * Translates between registered types and the pair of names that stands for them in JSON, using
 * the type registry for both directions. Reading resolves the type name first and then uses the
 * module name as a check on the result, so a module name never helps to choose between types.
 * Writing looks the type up by its C++ identity and hands back its full names. Both directions
 * throw a JsonSerializationException when they find no match.
 */
#include "data/serialization/DefaultSerializationBinder.h"

#include "data/serialization/JsonSerializationException.h"
#include "platform/object/TypeName.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::Serialization
{

DefaultSerializationBinder::DefaultSerializationBinder(const Engine::TypeRegistry& types) : _types(types) {}

const Engine::TypeInfo& DefaultSerializationBinder::BindToType(const std::optional<std::string>& assemblyName,
                                                               const std::string& typeName) const
{
    const Engine::TypeInfo* type = nullptr;
    std::string error;
    if (!_types.TryResolve(typeName, type, error))
        throw JsonSerializationException(error);
    // A missing or empty module name skips the check, so the type name alone decides.
    if (assemblyName && !assemblyName->empty())
    {
        const Engine::ModuleInfo* module = _types.ModuleOf(*type);
        // A full module name may carry details after a comma; its first part is the short form.
        const std::string& fullName = module != nullptr ? module->FullName : std::string();
        // With the full name "Game, Extra=1", the names "Game, Extra=1" and "Game" both match.
        // Without a comma, find returns npos and substr yields the whole name. A type without a
        // module matches no given name.
        const bool matches = module != nullptr && (module->Name == *assemblyName || fullName == *assemblyName ||
                                                   fullName.substr(0, fullName.find(',')) == *assemblyName);
        if (!matches)
            throw JsonSerializationException("Could not find type '" + typeName + "' in module '" + *assemblyName +
                                             "'.");
    }
    return *type;
}

void DefaultSerializationBinder::BindToName(std::type_index serializedType, std::optional<std::string>& assemblyName,
                                            std::optional<std::string>& typeName) const
{
    const Engine::TypeInfo* type = _types.Find(serializedType);
    if (type == nullptr)
        throw JsonSerializationException("Type '" + Engine::TypeName(serializedType) +
                                         "' is not registered, so no type name can be written for it.");
    const Engine::ModuleInfo* module = _types.ModuleOf(*type);
    typeName = type->FullName;
    assemblyName = module != nullptr ? std::optional<std::string>(module->FullName) : std::nullopt;
}

} // namespace Vesk::Serialization
