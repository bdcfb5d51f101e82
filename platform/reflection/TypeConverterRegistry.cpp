#include "platform/reflection/TypeConverterRegistry.h"

#include <mutex>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/TypeName.h"
#include "platform/text/AsciiText.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/NumberParse.h"

namespace Engine
{

namespace
{
// A number parser as the converters use it: the registry's message instead of the parser's.
template <class T, class TryParse> T ParseNumber(std::string_view text, TryParse tryParse, std::string_view typeName)
{
    T value{};
    if (!tryParse(text, value))
        throw FormatException(TypeConverterRegistry::InvalidValueMessage(text, typeName));
    return value;
}
} // namespace

TypeConverterRegistry::TypeConverterRegistry() { AddBuiltIns(); }

TypeConverterRegistry& TypeConverterRegistry::Global()
{
    static TypeConverterRegistry registry;
    return registry;
}

std::string TypeConverterRegistry::InvalidValueMessage(std::string_view text, std::string_view typeName)
{
    return "'" + std::string(text) + "' is not a valid value for " + std::string(typeName) + ".";
}

void TypeConverterRegistry::AddBuiltIns()
{
    Add<bool>([](const bool& value) { return std::string(value ? "True" : "False"); },
              [](std::string_view text) {
                  const std::string_view word = TrimAsciiWhiteSpace(text);
                  if (EqualsIgnoringAsciiCase(word, "true"))
                      return true;
                  if (EqualsIgnoringAsciiCase(word, "false"))
                      return false;
                  throw FormatException(InvalidValueMessage(text, "bool"));
              });
    Add<int32_t>([](const int32_t& value) { return ToInvariantString(value); },
                 [](std::string_view text) { return ParseNumber<int32_t>(text, TryParseInt, "int"); });
    Add<int64_t>([](const int64_t& value) { return ToInvariantString(value); },
                 [](std::string_view text) { return ParseNumber<int64_t>(text, TryParseLong, "long"); });
    Add<float>([](const float& value) { return ToInvariantString(value); },
               [](std::string_view text) { return ParseNumber<float>(text, TryParseFloat, "float"); });
    Add<double>([](const double& value) { return ToInvariantString(value); },
                [](std::string_view text) { return ParseNumber<double>(text, TryParseDouble, "double"); });
    Add<std::string>([](const std::string& value) { return value; },
                     [](std::string_view text) { return std::string(text); });
}

void TypeConverterRegistry::Add(std::type_index type, TypeConverter converter)
{
    std::unique_lock lock(_mutex);
    _converters.insert_or_assign(type, std::move(converter));
}

void TypeConverterRegistry::Remove(std::type_index type)
{
    std::unique_lock lock(_mutex);
    _converters.erase(type);
}

void TypeConverterRegistry::ResetToDefaults()
{
    {
        std::unique_lock lock(_mutex);
        _converters.clear();
    }
    AddBuiltIns();
}

std::optional<TypeConverter> TypeConverterRegistry::Find(std::type_index type) const
{
    std::shared_lock lock(_mutex);
    auto found = _converters.find(type);
    if (found == _converters.end())
        return std::nullopt;
    return found->second;
}

bool TypeConverterRegistry::CanConvert(std::type_index type) const
{
    std::shared_lock lock(_mutex);
    return _converters.contains(type);
}

std::string TypeConverterRegistry::ConvertToInvariantString(const std::any& value) const
{
    if (!value.has_value())
        return {};
    std::optional<TypeConverter> converter = Find(value.type());
    if (!converter)
        throw NotSupportedException("No text converter is attached to type '" + TypeName(value.type()) + "'.");
    return converter->ToInvariantString(value);
}

std::any TypeConverterRegistry::ConvertFromInvariantString(std::type_index type, std::string_view text) const
{
    std::optional<TypeConverter> converter = Find(type);
    if (!converter)
        throw NotSupportedException("No text converter is attached to type '" + TypeName(type) + "'.");
    return converter->FromInvariantString(text);
}

int64_t TypeConverterRegistry::ParseEnum(std::string_view text,
                                         const std::vector<std::pair<int64_t, std::string>>& names,
                                         std::string_view typeName, int64_t min, int64_t max)
{
    const std::string_view word = TrimAsciiWhiteSpace(text);
    for (const auto& [value, name] : names)
        if (EqualsIgnoringAsciiCase(word, name))
            return value;
    int64_t number = 0;
    if (TryParseLong(word, number) && number >= min && number <= max)
        return number;
    throw FormatException(InvalidValueMessage(text, typeName));
}

std::string TypeConverterRegistry::EnumName(int64_t value, const std::vector<std::pair<int64_t, std::string>>& names)
{
    for (const auto& [number, name] : names)
        if (number == value)
            return name;
    return ToInvariantString(value);
}

} // namespace Engine
