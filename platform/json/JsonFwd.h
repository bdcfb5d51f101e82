#pragma once

// The engine's JSON type by name only, for headers that pass it around without touching its members.
// Sources that build, read or parse values include platform/json/Json.h.

#include <nlohmann/json_fwd.hpp>

namespace Engine
{

// Defined, with its default arguments, in platform/json/OrderedHashMap.h.
template <class Key, class T, class IgnoredLess, class Allocator> class OrderedHashMap;

/// The JSON value type of the whole engine: objects keep their members in insertion order and find them by hash.
using Json = nlohmann::basic_json<OrderedHashMap>;

} // namespace Engine
