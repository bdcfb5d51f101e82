/*
 * Prints channels as decimal numbers, since fmt formats uint8_t as an integer.
 */
#include "platform/math/Color32.h"

#include <fmt/format.h>

namespace Engine
{

std::string Color32::ToString() const { return fmt::format("RGBA({}, {}, {}, {})", r, g, b, a); }

} // namespace Engine
