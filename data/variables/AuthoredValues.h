#pragma once

// Readers of the authored values of variables and constants in asset files. Each answers false and leaves the
// value unchanged when the key is absent or null; a value of the wrong form is reported through the load context.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/ranges/FloatRange.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/time/DateTime.h"

namespace Vesk::DataStructures::Variables::AuthoredValues
{

/// A JSON bool.
bool Read(const Engine::Json& fields, std::string_view key, bool& out, Engine::AssetLoadContext& context);
/// A JSON integer within 32 bits.
bool Read(const Engine::Json& fields, std::string_view key, int32_t& out, Engine::AssetLoadContext& context);
/// A JSON number.
bool Read(const Engine::Json& fields, std::string_view key, float& out, Engine::AssetLoadContext& context);
bool Read(const Engine::Json& fields, std::string_view key, double& out, Engine::AssetLoadContext& context);
/// A JSON string.
bool Read(const Engine::Json& fields, std::string_view key, std::string& out, Engine::AssetLoadContext& context);
/// {"x": .., "y": ..} and {"x": .., "y": .., "z": ..}.
bool Read(const Engine::Json& fields, std::string_view key, Engine::Vector2& out, Engine::AssetLoadContext& context);
bool Read(const Engine::Json& fields, std::string_view key, Engine::Vector3& out, Engine::AssetLoadContext& context);
/// {"LowerLimit": .., "UpperLimit": ..}.
bool Read(const Engine::Json& fields, std::string_view key, FloatRange& out, Engine::AssetLoadContext& context);
/// A date-time text in the ISO form or the invariant general pattern; the kind it names, else unspecified.
bool Read(const Engine::Json& fields, std::string_view key, Engine::DateTime& out, Engine::AssetLoadContext& context);

/// A JSON array read into a new list.
template <class U>
bool Read(const Engine::Json& fields, std::string_view key, std::shared_ptr<std::vector<U>>& out,
          Engine::AssetLoadContext& context)
{
    std::vector<U> items;
    if (!context.Read(fields, key, items))
        return false;
    out = std::make_shared<std::vector<U>>(std::move(items));
    return true;
}

} // namespace Vesk::DataStructures::Variables::AuthoredValues
