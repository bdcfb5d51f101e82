#pragma once

// Shared pieces of the value types' JSON forms: the object check every reader starts with, typed members with
// messages that name the type, and the engine's math values (vectors as {"x", "y", ...}, colours as
// {"r", "g", "b", "a"}, missing components 0, as the asset reader takes them).

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/diagnostics/Exceptions.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "utils/fields/AssetValueReading.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::DataStructures::ValueJson
{

/// Throws JsonException "<typeName> expects a JSON object, but found <kind>." unless json is an object.
void RequireObject(const Engine::Json& json, std::string_view typeName);

/// A member of an object as T (any type TryConvertJson takes): a missing member keeps `out`; one of the wrong kind
/// throws JsonException "<what> member '<key>' <reason>.".
template <class T> void ReadMember(const Engine::Json& object, std::string_view key, T& out, std::string_view what)
{
    const auto member = object.find(key);
    if (member == object.end())
        return;
    std::string reason;
    T value{};
    if (!Engine::TryConvertJson(*member, value, reason))
        throw Engine::JsonException(std::string(what) + " member '" + std::string(key) + "' " + reason + ".");
    out = value;
}

/// An enumeration member stored as its number from 0 to maxValue: a missing member keeps `out`; another number or
/// kind throws JsonException naming `what` and `names` (the allowed values as text).
template <class E>
void ReadEnumMember(const Engine::Json& object, std::string_view key, E& out, E maxValue, std::string_view what,
                    std::string_view names)
{
    int32_t raw = static_cast<int32_t>(out);
    ReadMember(object, key, raw, what);
    if (raw < 0 || raw > static_cast<int32_t>(maxValue))
        throw Engine::JsonException(std::string(what) + " member '" + std::string(key) + "' must be " +
                                    std::string(names) + ", but is " + std::to_string(raw) + ".");
    out = static_cast<E>(raw);
}

/// {"x": .., "y": ..}.
Engine::Json Write(const Engine::Vector2& value);
/// {"x": .., "y": .., "z": .., "w": ..}.
Engine::Json Write(const Engine::Vector4& value);
/// {"r": .., "g": .., "b": .., "a": ..}.
Engine::Json Write(const Engine::Color& value);

/// Reads a vector object; a non-object or a component that is no number throws JsonException naming `what`.
Engine::Vector2 ReadVector2(const Engine::Json& json, std::string_view what);
/// Reads a 4-component vector object, as ReadVector2.
Engine::Vector4 ReadVector4(const Engine::Json& json, std::string_view what);
/// Reads a colour object, as ReadVector2.
Engine::Color ReadColor(const Engine::Json& json, std::string_view what);

/// An asset's 4-component vector field: false (out unchanged) when absent or null; a bad value is reported through
/// the context and fails the asset.
bool ReadAssetField(const Engine::Json& fields, std::string_view key, Engine::Vector4& out,
                    Engine::AssetLoadContext& context);
/// An asset's colour field, as the vector form.
bool ReadAssetField(const Engine::Json& fields, std::string_view key, Engine::Color& out,
                    Engine::AssetLoadContext& context);

} // namespace Vesk::DataStructures::ValueJson

/// Authored vectors and colours are read by the value forms' asset-field readers.
template <> struct Vesk::Utils::AssetValueReading<Engine::Vector4>
{
    static bool Read(const Engine::Json& fields, std::string_view key, Engine::Vector4& out,
                     Engine::AssetLoadContext& context)
    {
        return Vesk::DataStructures::ValueJson::ReadAssetField(fields, key, out, context);
    }
};
template <> struct Vesk::Utils::AssetValueReading<Engine::Color>
{
    static bool Read(const Engine::Json& fields, std::string_view key, Engine::Color& out,
                     Engine::AssetLoadContext& context)
    {
        return Vesk::DataStructures::ValueJson::ReadAssetField(fields, key, out, context);
    }
};
