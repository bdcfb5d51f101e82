/*
 * Prints a matrix row by row through the (row, column) accessor, which hides the column-major
 * storage order.
 */
#include "platform/math/Matrix4x4.h"

#include <fmt/format.h>

namespace Engine
{

std::string Matrix4x4::ToString() const
{
    std::string text;
    for (int row = 0; row < 4; ++row)
        text += fmt::format("{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}\n", (*this)(row, 0), (*this)(row, 1), (*this)(row, 2),
                            (*this)(row, 3));
    return text;
}

} // namespace Engine
