/*
 * Checks that the attribute stores its two strings in the right members, folder first and name
 * second, since swapped arguments would still compile.
 */
#include <gtest/gtest.h>

#include "utils/editorattributes/CreateIfMissingAttribute.h"

namespace CreateIfMissingAttributeTests
{

TEST(CreateIfMissingAttributeTest, NamesTheFolderAndTheAssetToCreate)
{
    const Vesk::EditorUtils::EditorAttributes::CreateIfMissingAttribute mark("Assets/Settings", "AudioSettings");
    EXPECT_EQ(mark.AssetPath, "Assets/Settings");
    EXPECT_EQ(mark.AssetName, "AudioSettings");
}

} // namespace CreateIfMissingAttributeTests
