#pragma once

// The texts persistent variables keep in their container items: the plain JSON text of a value (the JSON reader and
// writer's own defaults, not the save system's serializer) and the log lines shared by every kind.

#include <exception>
#include <string>
#include <string_view>

#include "data/serialization/JsonSerializer.h"

namespace Vesk::DataStructures::Variables::PersistentVariables::PersistentVariableText
{

/// The text of a variable that has not been read.
inline constexpr std::string_view INVALID_VALUE_TEXT = "##_INVALID_VALUE_##";

/// The serializer with default settings and no converters.
const Serialization::JsonSerializer& PlainSerializer();

/// The plain JSON text of a value: 12, true, 0.1, "text" (escaped), an enumeration as its integer.
template <class T> std::string Write(const T& value)
{
    if constexpr (Serialization::Detail::IsScalar<T>)
    {
        // The plain serializer has no converter: a scalar's text is its own form, written without a serializer call.
        std::string text;
        Serialization::JsonTextSink sink(text);
        Serialization::Detail::WriteScalar(sink, value);
        return text;
    }
    else
        return PlainSerializer().Serialize(value);
}

/// Reads the plain JSON text of a value; false (value untouched) when it is not JSON of that type.
template <class T> bool TryRead(std::string_view text, T& value)
{
    try
    {
        T read{};
        PlainSerializer().Populate(text, read);
        value = std::move(read);
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

/// Logs the error "[<type name>](<asset name>) Unable to deserialize '<text, shortened>'".
void LogUnableToDeserialize(std::string_view typeName, std::string_view assetName, std::string_view text);
/// Logs the error "<logInfo> has no data container definition: its value is kept in memory only".
void LogMissingDefinition(std::string_view logInfo);
/// Logs the error "<logInfo> is not owned by a Ptr: it cannot be registered with its data container".
void LogNotOwned(std::string_view logInfo);
/// Logs the warning "<logInfo> Unable to read the external text: the value and the stored text are kept".
void LogUnreadableExternalText(std::string_view logInfo);

} // namespace Vesk::DataStructures::Variables::PersistentVariables::PersistentVariableText
