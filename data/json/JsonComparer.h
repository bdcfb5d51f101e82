#pragma once

#include "platform/json/JsonFwd.h"

/// A tolerant structural comparison of JSON trees.
namespace Vesk::Utils::JsonComparer
{

/// True when both trees are equal: of the same kinds (an integer never equals a float), objects with the same members
/// in any order, arrays pairwise in order, integers exactly, floats within less than 0.0001, everything else exactly.
bool DeepEquals(const Engine::Json& first, const Engine::Json& second);

} // namespace Vesk::Utils::JsonComparer
