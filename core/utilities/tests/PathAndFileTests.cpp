/*
 * Pins down path conversion, byte-size texts and the editor state queries. The tests that depend
 * on the application's data path share a fixture that swaps this global value in and out, while
 * tables of cases cover the pure string and number functions. EditorHelper is checked twice:
 * without a running game, and inside the engine fixture, where the application is playing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/utilities/EditorHelper.h"
#include "core/utilities/FileUtils.h"
#include "core/utilities/PathUtility.h"
#include "platform/runtime/Application.h"
#include "platform/testing/EngineFixture.h"

using Vesk::Core::Utils::EditorHelper;
using Vesk::Core::Utils::FileUtils;
using Vesk::Core::Utils::PathUtility;

namespace
{

// Sets the application's data path for one test and restores it afterwards.
class PathUtilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Read before the overwrite: the data path is application-wide, so without the restore
        // later tests would see this folder.
        _saved = Engine::Application::dataPath();
        Engine::Application::SetDataPath("/home/dev/Game/Assets");
    }
    void TearDown() override { Engine::Application::SetDataPath(_saved); }

private:
    std::string _saved;
};

} // namespace

TEST_F(PathUtilityTest, AbsolutePathSitsBesideTheDataFolder)
{
    EXPECT_EQ(PathUtility::GetAbsolutePath("Assets/Art/a.png"), "/home/dev/Game/Assets/Art/a.png");
    // A bare relative data path has no parent folder to put in front, so the input comes back
    // unchanged.
    Engine::Application::SetDataPath("Assets");
    EXPECT_EQ(PathUtility::GetAbsolutePath("Assets/Art/a.png"), "Assets/Art/a.png");
}

TEST_F(PathUtilityTest, ProjectRelativePathOnlyInsideTheDataFolder)
{
    struct Case
    {
        const char* absolutePath;
        const char* expected;
    };
    // AssetsOld shares the text prefix /home/dev/Game/Assets but is another folder, so a match has
    // to end at a separator or at the end of the path.
    const Case cases[] = {
        {"/home/dev/Game/Assets/Art/a.png", "Assets/Art/a.png"},
        {"/home/dev/Game/Assets", "Assets"},
        {"\\home\\dev\\Game\\Assets\\Art\\a.png", "Assets\\Art\\a.png"}, // matched converted, cut from the original
        {"/home/dev/Other/a.png", ""},
        {"/home/dev/Game/AssetsOld/a.png", ""},
        {"", ""},
    };
    for (const Case& item : cases)
        EXPECT_EQ(PathUtility::GetProjectRelativePath(item.absolutePath), item.expected) << item.absolutePath;

    Engine::Application::SetDataPath("/home/dev/Game/Assets/");
    EXPECT_EQ(PathUtility::GetProjectRelativePath("/home/dev/Game/Assets/a.png"), "Assets/a.png");
    // An empty data path must match nothing, although an empty text is a prefix of any path.
    Engine::Application::SetDataPath("");
    EXPECT_EQ(PathUtility::GetProjectRelativePath("/home/dev/Game/Assets/a.png"), "");
}

TEST(PathUtility, SmallPathForms)
{
    struct Case
    {
        const char* path;
        const char* expected;
    };
    // Only the last extension goes, so a.tar.gz keeps .tar, and the dot in the folder name d.x is
    // not taken for one. In dir/.hidden the whole name counts as extension and the separator goes
    // with it.
    const Case cases[] = {
        {"Assets/Art/a.png", "Assets/Art/a"},
        {"a.tar.gz", "a.tar"},
        {"noext", "noext"},
        {"/a.txt", "/a"},
        {"dir/.hidden", "dir"},
        {"", ""},
        {"d.x/file", "d.x/file"},
    };
    for (const Case& item : cases)
        EXPECT_EQ(PathUtility::GetFullPathWithoutExtension(item.path), item.expected) << item.path;
    EXPECT_EQ(PathUtility::ConvertPathSeparator("a\\b\\c/d"), "a/b/c/d");
}

TEST(FileUtils, ReadableBytesSizes)
{
    struct Case
    {
        int64_t bytes;
        const char* expected;
    };
    // Units step by 1024 and decimals are cut, not rounded: 1,500,000 / 1,048,576 = 1.43051...,
    // which rounding would show as 1.431. The smallest int64_t has no positive counterpart, so its
    // row also covers a value that cannot simply be negated.
    const Case cases[] = {
        {0, "0 B"},
        {1000, "1000 B"},
        {1023, "1023 B"},
        {-5, "-5 B"},
        {1024, "1 KB"},
        {1536, "1.5 KB"},
        {(int64_t{1} << 20) - 1, "1023.999 KB"}, // 1023.99902... to at most three decimals
        {int64_t{1} << 20, "1 MB"},
        {1'500'000, "1.43 MB"},
        {-2048, "-2 KB"},
        {int64_t{1} << 30, "1 GB"},
        {int64_t{3} << 39, "1.5 TB"},
        {int64_t{1} << 50, "1 PB"},
        {int64_t{1} << 60, "1 EB"},
        {std::numeric_limits<int64_t>::max(), "7.999 EB"},
        {std::numeric_limits<int64_t>::min(), "-8 EB"},
    };
    for (const Case& item : cases)
        EXPECT_EQ(FileUtils::GetReadableBytesSize(item.bytes), item.expected) << item.bytes;
}

TEST(EditorHelper, OutsideAPlayingRuntimeTheGameIsNotPlaying)
{
    EXPECT_FALSE(EditorHelper::IsEditor());
    EXPECT_FALSE(EditorHelper::IsEditorEditMode());
    EXPECT_FALSE(EditorHelper::IsEditorPlayMode());
    // Compared with the live isPlaying() value instead of a constant: outside the editor, not
    // playing counts as exiting.
    EXPECT_EQ(EditorHelper::IsExitingPlayMode(), !Engine::Application::isPlaying());
}

class EditorHelperInGame : public Engine::EngineFixture
{
};

TEST_F(EditorHelperInGame, ABuiltGameIsPlayingOutsideTheEditor)
{
    ASSERT_TRUE(Engine::Application::isPlaying());
    EXPECT_FALSE(EditorHelper::IsEditor());
    EXPECT_FALSE(EditorHelper::IsEditorEditMode());
    EXPECT_FALSE(EditorHelper::IsEditorPlayMode());
    EXPECT_FALSE(EditorHelper::IsExitingPlayMode());
}
