#pragma once

// The engine's JSON type by name only, for headers that pass it around without touching its members.
// Sources that build, read or parse values include platform/json/Json.h.

#include <nlohmann/json_fwd.hpp>

namespace Engine
{

/// The JSON value type of the whole engine: objects keep their members in insertion order.
using Json = nlohmann::ordered_json;

} // namespace Engine
