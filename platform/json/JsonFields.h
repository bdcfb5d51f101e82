#pragma once

// Typed, validating readers of JSON object members; every message names the source and the field.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace Engine
{

/// Converts a JSON value to the out type. Whole numbers written with a zero fraction (5.0) are accepted for
/// integers; values out of the type's range are not. On failure out is the type's default and reason reads like
/// "must be an integer, but is a string".
bool TryConvertJson(const Json& value, bool& out, std::string& reason);
bool TryConvertJson(const Json& value, int32_t& out, std::string& reason);
bool TryConvertJson(const Json& value, int64_t& out, std::string& reason);
bool TryConvertJson(const Json& value, uint32_t& out, std::string& reason);
bool TryConvertJson(const Json& value, uint64_t& out, std::string& reason);
bool TryConvertJson(const Json& value, float& out, std::string& reason);
bool TryConvertJson(const Json& value, double& out, std::string& reason);
bool TryConvertJson(const Json& value, std::string& out, std::string& reason);
bool TryConvertJson(const Json& value, Json& out, std::string& reason);

/// The member `key` of `object` as T (any type TryConvertJson takes). Fails when object is not an object, the member is
/// missing or has the wrong kind; error then reads "'<sourceName>': field '<key>' <reason>" (without the source part
/// when none is given).
template <class T>
bool ReadField(const Json& object, std::string_view key, T& out, std::string& error, std::string_view sourceName = {})
{
    out = T{};
    const std::string prefix = sourceName.empty() ? std::string() : "'" + std::string(sourceName) + "': ";
    if (!object.is_object())
    {
        error = prefix + "expected an object holding field '" + std::string(key) + "', but found " + object.type_name();
        return false;
    }
    const auto member = object.find(key);
    if (member == object.end())
    {
        error = prefix + "field '" + std::string(key) + "' is missing";
        return false;
    }
    std::string reason;
    if (!TryConvertJson(*member, out, reason))
    {
        error = prefix + "field '" + std::string(key) + "' " + reason;
        return false;
    }
    error.clear();
    return true;
}

/// Like ReadField, but a missing member (or a null one) is fine and gives `fallback`. A member of the wrong kind
/// still fails (out = fallback).
template <class T>
bool ReadOptionalField(const Json& object, std::string_view key, T& out, const T& fallback, std::string& error,
                       std::string_view sourceName = {})
{
    out = fallback;
    error.clear();
    if (object.is_object())
    {
        const auto member = object.find(key);
        if (member == object.end() || member->is_null())
            return true;
    }
    if (!ReadField(object, key, out, error, sourceName))
    {
        out = fallback;
        return false;
    }
    return true;
}

} // namespace Engine
