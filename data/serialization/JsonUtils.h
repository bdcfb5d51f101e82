#pragma once

// JSON helpers outside the serializer: type names as "$type" writes them and back, reformatting text, deep copies.

#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "data/serialization/JsonSerializer.h"

namespace Engine
{
struct TypeInfo;
}

namespace Vesk::Utils::JsonUtils
{

/// The name "$type" would hold for `type` with `binder` (the default binder over the global registry when null):
/// unchanged with the full format, with the module details removed with the simple one; another format is an
/// ArgumentOutOfRangeException. A type with a JSON type name gives just that name.
std::string GetJsonTypeName(std::type_index type, Serialization::TypeNameAssemblyFormatHandling assemblyFormat,
                            const Serialization::ISerializationBinder* binder);

/// The registered type a "$type" text names through `binder` (the default binder over the global registry when
/// null); a failure is logged as an exception and gives null.
const Engine::TypeInfo* ResolveJsonTypeName(std::string_view text, const Serialization::ISerializationBinder* binder);

/// The text parsed and written again indented (two spaces); on a parse failure logged, and the input returned.
std::string PrettifyJsonString(std::string_view json);
/// The text parsed and written again without white space between tokens; on a parse failure logged, and the input
/// returned.
std::string SimplifyJsonString(std::string_view json);

/// A deep copy through the JSON form, made by a serializer of default settings: a value copied, a reference copied as
/// a new object of its own class (null for null).
template <class T> T JsonCopy(const T& value)
{
    const Serialization::JsonSerializer serializer;
    if constexpr (Serialization::Detail::IsPtr<T>)
    {
        if (!value)
            return nullptr;
        Serialization::JsonCallOptions options;
        options.DeclaredType = Serialization::Detail::RuntimeTypeOf(*value);
        return serializer.FromJson<T>(serializer.ToJson(value), options);
    }
    else
        return serializer.FromJson<T>(serializer.ToJson(value));
}

namespace Detail
{
/// With a binder: its type name and module joined as "name, module", or the name alone when it gives no module;
/// without one, the registered full name and module of the global registry.
std::string GetFullyQualifiedTypeName(std::type_index type, const Serialization::ISerializationBinder* binder);
/// Drops the version, culture and key parts of module names, at every bracket level.
std::string RemoveAssemblyDetails(std::string_view fullyQualifiedTypeName);
/// Splits at the first comma outside brackets into a trimmed type name and module name (none without a comma).
void SplitFullyQualifiedTypeName(std::string_view fullyQualifiedTypeName, std::string& typeName,
                                 std::optional<std::string>& assemblyName);
/// The index of the first comma outside brackets, or none.
std::optional<size_t> GetAssemblyDelimiterIndex(std::string_view fullyQualifiedTypeName);
/// The window [start, start + length) of text without white space at its ends; ArgumentOutOfRangeException for a
/// negative start or length or a window past the end.
std::string Trim(std::string_view text, int start, int length);
} // namespace Detail

} // namespace Vesk::Utils::JsonUtils
