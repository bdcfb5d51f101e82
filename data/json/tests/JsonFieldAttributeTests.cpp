/*
 * Checks the preview defaults and that designated initializers can replace both, which needs the
 * struct to stay an aggregate without constructors of its own.
 */
#include <gtest/gtest.h>

#include "data/json/JsonFieldAttribute.h"

namespace JsonFieldAttributeTests
{

TEST(JsonFieldAttributeTest, APreviewShowsThreeLinesOfAtMostAThousandCharactersUnlessSet)
{
    const Vesk::Utils::JsonFieldAttribute defaults;
    EXPECT_EQ(defaults.PreviewLines, 3);
    EXPECT_EQ(defaults.MaxPreviewCharacters, 1000);

    const Vesk::Utils::JsonFieldAttribute set{.PreviewLines = 8, .MaxPreviewCharacters = 200};
    EXPECT_EQ(set.PreviewLines, 8);
    EXPECT_EQ(set.MaxPreviewCharacters, 200);
}

} // namespace JsonFieldAttributeTests
