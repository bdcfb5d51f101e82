#include "utils/alignment/TextAnchorExtensions.h"

namespace Vesk::Utils::TextAnchorExtensions
{

namespace
{

// The anchors run row by row, three to a row: row = value / 3, column = value % 3.
bool IsAnchor(Engine::TextAnchor anchor)
{
    const int value = static_cast<int>(anchor);
    return value >= static_cast<int>(Engine::TextAnchor::UpperLeft) &&
           value <= static_cast<int>(Engine::TextAnchor::LowerRight);
}

} // namespace

VerticalAlignment GetVerticalAlignment(Engine::TextAnchor anchor)
{
    if (!IsAnchor(anchor))
        return VerticalAlignment::Middle;
    return static_cast<VerticalAlignment>(static_cast<int>(anchor) / 3);
}

HorizontalAlignment GetHorizontalAlignment(Engine::TextAnchor anchor)
{
    if (!IsAnchor(anchor))
        return HorizontalAlignment::Center;
    return static_cast<HorizontalAlignment>(static_cast<int>(anchor) % 3);
}

} // namespace Vesk::Utils::TextAnchorExtensions
