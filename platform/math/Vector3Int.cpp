/*
 * Formats integer components as text, so a negative y prints "(1, -2, 3)".
 */
#include "platform/math/Vector3Int.h"

#include <fmt/format.h>

namespace Engine
{

std::string Vector3Int::ToString() const { return fmt::format("({}, {}, {})", x, y, z); }

} // namespace Engine
