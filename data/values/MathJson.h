#pragma once

// JSON objects of the engine's math values inside the value types' forms: vectors as {"x", "y", ...} and colours as
// {"r", "g", "b", "a"}, missing components 0, as the asset reader takes them.

#include <string_view>

#include "platform/json/JsonFwd.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

namespace Engine
{
class AssetLoadContext;
} // namespace Engine

namespace Vesk::DataStructures::MathJson
{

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

/// A float member of an object: a missing member keeps `out`; a member that is no number throws JsonException
/// naming `what`.
void ReadFloat(const Engine::Json& object, std::string_view key, float& out, std::string_view what);

/// An asset's 4-component vector field: false (out unchanged) when absent or null; a bad value is reported through
/// the context and fails the asset.
bool ReadAssetField(const Engine::Json& fields, std::string_view key, Engine::Vector4& out,
                    Engine::AssetLoadContext& context);
/// An asset's colour field, as the vector form.
bool ReadAssetField(const Engine::Json& fields, std::string_view key, Engine::Color& out,
                    Engine::AssetLoadContext& context);

} // namespace Vesk::DataStructures::MathJson
