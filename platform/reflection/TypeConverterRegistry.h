#pragma once

// The type-conversion registry: culture-invariant text forms of value types, found by type at run time, for code
// that handles fields it knows only through the type registry (tab-separated tables, text keys).

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/object/TypeName.h"

namespace Engine
{

/// The text conversion of one type, culture-invariant both ways.
struct TypeConverter
{
    /// The value (an any holding exactly the type) as text.
    std::function<std::string(const std::any& value)> ToInvariantString;
    /// The text as a value of exactly the type; FormatException (or OverflowException) for text it cannot read.
    std::function<std::any(std::string_view text)> FromInvariantString;
};

/// Text converters by type. Holds the built-in ones for bool ("True", "False"; read in any case), 32- and 64-bit
/// integers, float, double (shortest round-trip text) and text; more are attached by type. Safe to read from
/// several threads; attaching replaces a type's converter.
class TypeConverterRegistry
{
public:
    /// A registry with the built-in converters.
    TypeConverterRegistry();
    TypeConverterRegistry(const TypeConverterRegistry&) = delete;
    TypeConverterRegistry& operator=(const TypeConverterRegistry&) = delete;

    /// The registry the framework reads.
    static TypeConverterRegistry& Global();

    /// Attaches `converter` to `type`, replacing the one it had.
    void Add(std::type_index type, TypeConverter converter);
    /// Attaches a typed converter to T.
    template <class T>
    void Add(std::function<std::string(const T&)> toText, std::function<T(std::string_view)> fromText);
    /// Attaches the converter of an enumeration: each value as its name (the number for a value without one);
    /// reading takes a name in any case or an integer.
    template <class E>
    requires std::is_enum_v<E>
    void AddEnum(std::vector<std::pair<E, std::string>> names);
    /// Drops the converter attached to `type` (built-in ones come back only with ResetToDefaults).
    void Remove(std::type_index type);
    /// Back to the built-in converters only.
    void ResetToDefaults();

    /// The converter of `type`, or none.
    std::optional<TypeConverter> Find(std::type_index type) const;
    /// True when `type` has a converter.
    bool CanConvert(std::type_index type) const;
    /// The value's text; empty for an empty any. NotSupportedException when its type has no converter.
    std::string ConvertToInvariantString(const std::any& value) const;
    /// The text as a value of `type`. NotSupportedException when the type has no converter; the converter's own
    /// error for text it cannot read.
    std::any ConvertFromInvariantString(std::type_index type, std::string_view text) const;

    /// The FormatException message for text that is no value of the type: "'<text>' is not a valid value for <type>.".
    static std::string InvalidValueMessage(std::string_view text, std::string_view typeName);

private:
    void AddBuiltIns();
    // Reads an enumeration's text: a name (any case) or an integer from `min` to `max`; FormatException otherwise.
    static int64_t ParseEnum(std::string_view text, const std::vector<std::pair<int64_t, std::string>>& names,
                             std::string_view typeName, int64_t min, int64_t max);
    static std::string EnumName(int64_t value, const std::vector<std::pair<int64_t, std::string>>& names);

    mutable std::shared_mutex _mutex;
    std::unordered_map<std::type_index, TypeConverter> _converters;
};

// ---- templates ----

template <class T>
void TypeConverterRegistry::Add(std::function<std::string(const T&)> toText,
                                std::function<T(std::string_view)> fromText)
{
    TypeConverter converter;
    converter.ToInvariantString = [toText = std::move(toText)](const std::any& value) {
        return toText(std::any_cast<const T&>(value));
    };
    converter.FromInvariantString = [fromText = std::move(fromText)](std::string_view text) {
        return std::any(fromText(text));
    };
    Add(typeid(T), std::move(converter));
}

template <class E>
requires std::is_enum_v<E>
void TypeConverterRegistry::AddEnum(std::vector<std::pair<E, std::string>> names)
{
    std::vector<std::pair<int64_t, std::string>> numbered;
    numbered.reserve(names.size());
    for (auto& [value, name] : names)
        numbered.emplace_back(static_cast<int64_t>(value), std::move(name));
    using Underlying = std::underlying_type_t<E>;
    static_assert(sizeof(Underlying) < sizeof(int64_t) || std::is_signed_v<Underlying>,
                  "enumeration values must fit a 64-bit signed integer");
    const std::string typeName = TypeName<E>();
    Add<E>([numbered](const E& value) { return EnumName(static_cast<int64_t>(value), numbered); },
           [numbered, typeName](std::string_view text) {
               return static_cast<E>(ParseEnum(text, numbered, typeName,
                                               static_cast<int64_t>(std::numeric_limits<Underlying>::min()),
                                               static_cast<int64_t>(std::numeric_limits<Underlying>::max())));
           });
}

} // namespace Engine
