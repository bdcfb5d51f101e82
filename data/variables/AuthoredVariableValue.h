#pragma once

// The value types whose variables and constants take their value from the asset file, read by the one authored-value
// reader; variables of other types (references, enumerations, ...) are set in code.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "data/ranges/FloatRange.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/time/DateTime.h"
#include "utils/fields/AssetValueReader.h"

namespace Vesk::DataStructures::Variables
{

namespace AuthoredVariableDetail
{
template <class T> inline constexpr bool IsSharedList = false;
template <class U> inline constexpr bool IsSharedList<std::shared_ptr<std::vector<U>>> = true;
} // namespace AuthoredVariableDetail

/// Whether a variable or constant of T reads its authored value.
template <class T>
inline constexpr bool IsAuthoredVariableValue =
    std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, double> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, Engine::Vector2> || std::is_same_v<T, Engine::Vector3> ||
    std::is_same_v<T, FloatRange> || std::is_same_v<T, Engine::DateTime> || AuthoredVariableDetail::IsSharedList<T>;

} // namespace Vesk::DataStructures::Variables
