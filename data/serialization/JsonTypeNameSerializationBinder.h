#pragma once

#include <optional>
#include <shared_mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "data/serialization/DefaultSerializationBinder.h"

namespace Vesk::Serialization
{

/// The save files' binder: types carrying a `JsonTypeNameAttribute` are written under that short name and read under
/// it, their `FormerJsonTypeNameAttribute` names and any alias added later; other registered types fall back to the
/// default naming. Safe to use from several threads; aliases may be added while others read.
class JsonTypeNameSerializationBinder : public DefaultSerializationBinder
{
public:
    /// Fills the names by scanning the user modules of `types` that can see the attributes (see the scan rules in
    /// the source).
    explicit JsonTypeNameSerializationBinder(const Engine::TypeRegistry& types);

    /// A named type gives no module and its JSON name; any other type the default names.
    void BindToName(std::type_index serializedType, std::optional<std::string>& assemblyName,
                    std::optional<std::string>& typeName) const override;
    /// The type of a current name or alias, else of a former name, else the default resolution; a failure of that
    /// is a JsonSerializationBinderException with the failure inside.
    const Engine::TypeInfo& BindToType(const std::optional<std::string>& assemblyName,
                                       const std::string& typeName) const override;
    /// The type of a current name or alias, else of a former name; null when neither (no default resolution).
    const Engine::TypeInfo* BindToType(const std::string& typeName) const;

    /// Accepts `name` for `type` when reading; writing the type is unchanged (an alias).
    void BindNameToTypeOnly(const std::string& name, const Engine::TypeInfo& type);
    /// Writes `type` as `name` and reads `name` as `type`.
    void RegisterType(const Engine::TypeInfo& type, const std::string& name);
    /// Reads `name` as `type`, below the current names.
    void RegisterFormerName(const Engine::TypeInfo& type, const std::string& name);

private:
    void Scan(const Engine::TypeRegistry& types);

    mutable std::shared_mutex _mutex;
    std::unordered_map<std::string, const Engine::TypeInfo*> _nameToType;
    std::unordered_map<std::type_index, std::string> _typeToName;
    std::unordered_map<std::string, const Engine::TypeInfo*> _formerNameToType;
};

} // namespace Vesk::Serialization
