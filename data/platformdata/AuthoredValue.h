#pragma once

#include <string>
#include <string_view>

#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"

// Reading a value of a generic holder's type parameter from its JSON form: nlohmann's conversions, with errors as
// JsonException. Its asset form is read by the one authored-value reader (Utils::ReadAssetValue).
namespace Vesk::DataStructures::AuthoredValue
{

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
