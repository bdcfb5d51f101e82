/*
 * Checks the split of a text anchor into row and column for all nine anchors and for three values
 * outside them, using one table of expected results.
 */
#include <gtest/gtest.h>

#include "platform/ui/TextAnchor.h"
#include "utils/alignment/TextAnchorExtensions.h"

namespace TextAnchorExtensionsTestSupport
{

using Engine::TextAnchor;
using Vesk::Utils::HorizontalAlignment;
using Vesk::Utils::VerticalAlignment;
namespace TextAnchorExtensions = Vesk::Utils::TextAnchorExtensions;

TEST(TextAnchorExtensionsTest, SplitsEachAnchorIntoItsRowAndColumn)
{
    struct Case
    {
        TextAnchor anchor;
        VerticalAlignment vertical;
        HorizontalAlignment horizontal;
    };
    // The anchors count from 0 row by row. LowerCenter is 7: 7 / 3 = 2 gives Bottom and 7 % 3 = 1
    // gives Center.
    const Case cases[] = {
        {TextAnchor::UpperLeft, VerticalAlignment::Top, HorizontalAlignment::Left},
        {TextAnchor::UpperCenter, VerticalAlignment::Top, HorizontalAlignment::Center},
        {TextAnchor::UpperRight, VerticalAlignment::Top, HorizontalAlignment::Right},
        {TextAnchor::MiddleLeft, VerticalAlignment::Middle, HorizontalAlignment::Left},
        {TextAnchor::MiddleCenter, VerticalAlignment::Middle, HorizontalAlignment::Center},
        {TextAnchor::MiddleRight, VerticalAlignment::Middle, HorizontalAlignment::Right},
        {TextAnchor::LowerLeft, VerticalAlignment::Bottom, HorizontalAlignment::Left},
        {TextAnchor::LowerCenter, VerticalAlignment::Bottom, HorizontalAlignment::Center},
        {TextAnchor::LowerRight, VerticalAlignment::Bottom, HorizontalAlignment::Right},
        // Stored values outside the nine anchors.
        {static_cast<TextAnchor>(-1), VerticalAlignment::Middle, HorizontalAlignment::Center},
        {static_cast<TextAnchor>(9), VerticalAlignment::Middle, HorizontalAlignment::Center},
        {static_cast<TextAnchor>(20), VerticalAlignment::Middle, HorizontalAlignment::Center},
    };
    // The outside values need the range check: unchecked, -1 would give row 0 (Top) and column -1,
    // and 20 would give row 6 and column 2 (Right).
    for (const Case& c : cases)
    {
        // The anchor's number is printed on failure to identify the row of the table; the loop
        // goes on to the remaining cases.
        EXPECT_EQ(TextAnchorExtensions::GetVerticalAlignment(c.anchor), c.vertical) << static_cast<int>(c.anchor);
        EXPECT_EQ(TextAnchorExtensions::GetHorizontalAlignment(c.anchor), c.horizontal) << static_cast<int>(c.anchor);
    }
}

} // namespace TextAnchorExtensionsTestSupport
