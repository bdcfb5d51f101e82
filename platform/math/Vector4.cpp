/*
 * Formats components with two fixed decimals, so 0.5 prints as "0.50".
 */
#include "platform/math/Vector4.h"

#include <fmt/format.h>

namespace Engine
{

std::string Vector4::ToString() const { return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", x, y, z, w); }

} // namespace Engine
