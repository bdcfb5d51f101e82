/*
 * Builds the box's log text from the two vectors' own ToString.
 */
#include "platform/math/Bounds.h"

#include <fmt/format.h>

namespace Engine
{

std::string Bounds::ToString() const
{
    return fmt::format("Center: {}, Extents: {}", m_Center.ToString(), m_Extents.ToString());
}

} // namespace Engine
