/*
 * Formats a rectangle as text; an inverted one keeps its negative size.
 */
#include "platform/math/Rect.h"

#include <fmt/format.h>

namespace Engine
{

std::string Rect::ToString() const
{
    return fmt::format("(x:{:.2f}, y:{:.2f}, width:{:.2f}, height:{:.2f})", m_XMin, m_YMin, m_Width, m_Height);
}

} // namespace Engine
