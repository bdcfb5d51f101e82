/*
 * Formats the stored corner and size, so negative sizes print unnormalised.
 */
#include "platform/math/RectInt.h"

#include <fmt/format.h>

namespace Engine
{

std::string RectInt::ToString() const
{
    return fmt::format("(x:{}, y:{}, width:{}, height:{})", m_XMin, m_YMin, m_Width, m_Height);
}

} // namespace Engine
