/*
 * Formats Vector3 as text, rounding each component: 0.004 prints as 0.00.
 */
#include "platform/math/Vector3.h"

#include <fmt/format.h>

namespace Engine
{

std::string Vector3::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z); }

} // namespace Engine
