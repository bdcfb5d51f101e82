/*
 * Formats Vector2 as text; unequal vectors can print alike after rounding.
 */
#include "platform/math/Vector2.h"

#include <fmt/format.h>

namespace Engine
{

std::string Vector2::ToString() const { return fmt::format("({:.2f}, {:.2f})", x, y); }

} // namespace Engine
