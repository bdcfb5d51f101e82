/*
 * Formats Vector2Int as text, printing both integers exactly, without rounding.
 */
#include "platform/math/Vector2Int.h"

#include <fmt/format.h>

namespace Engine
{

std::string Vector2Int::ToString() const { return fmt::format("({}, {})", x, y); }

} // namespace Engine
