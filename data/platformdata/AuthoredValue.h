#pragma once

#include <string>
#include <string_view>

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"

// Reading and writing a value of a generic holder's type parameter: the asset reader's typed fields, or a plain value
// that reads its own asset form; nlohmann's conversions for the JSON form, with errors as JsonException.
namespace Vesk::DataStructures::AuthoredValue
{

/// Reads `key` of an asset's fields into `out`: a value the context reads itself (numbers, text, vectors,
/// enumerations), or an object read by the value's own ReadFields. False (out unchanged) when absent or null.
template <class T>
bool Read(const Engine::Json& fields, std::string_view key, T& out, Engine::AssetLoadContext& context)
{
    if constexpr (requires { context.Read(fields, key, out); })
        return context.Read(fields, key, out);
    else
    {
        static_assert(
            requires(const Engine::Json& object) { out.ReadFields(object, context); },
            "the value type reads neither through the asset reader nor through ReadFields");
        return context.ReadObject(fields, key,
                                  [&out, &context](const Engine::Json& object) { out.ReadFields(object, context); });
    }
}

/// The JSON member `key` of `object` as T; a missing member keeps `out`. A value of the wrong kind throws
/// JsonException "<what> member '<key>' <reason>".
template <class T> void ReadMember(const Engine::Json& object, std::string_view key, T& out, std::string_view what)
{
    const auto member = object.find(key);
    if (member == object.end())
        return;
    try
    {
        T value = member->template get<T>();
        out = std::move(value);
    }
    catch (const Engine::Json::exception& error)
    {
        throw Engine::JsonException(std::string(what) + " member '" + std::string(key) + "' " + error.what());
    }
}

} // namespace Vesk::DataStructures::AuthoredValue
