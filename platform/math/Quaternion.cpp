/*
 * Formats the four raw components as text, without normalising them first.
 */
#include "platform/math/Quaternion.h"

#include <fmt/format.h>

namespace Engine
{

std::string Quaternion::ToString() const { return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", x, y, z, w); }

} // namespace Engine
