/*
 * Renders channels with fixed decimals, so 0.5 prints as 0.500.
 */
#include "platform/math/Color.h"

#include <fmt/format.h>

namespace Engine
{

std::string Color::ToString() const { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", r, g, b, a); }

} // namespace Engine
