/*
 * Exercises the file helpers on real files below the fixture's data folder. Saved text is loaded
 * back, while files with special bytes are written directly, past SaveData, to test the decoding.
 * Refused paths and lock errors are checked through the return value and the error log together,
 * as the helpers report failures in both ways. The lock test holds a real lock through a second
 * descriptor.
 */
#include "utils/helpers/FileHelper.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/io/FileText.h"
#include "platform/testing/EngineFixture.h"

namespace Vesk::Utils::Helpers
{
namespace
{

using namespace std::string_literals;

class FileHelperTest : public Engine::EngineFixture
{
protected:
    std::filesystem::path Path(const std::string& name) const { return dataFolder() / name; }
    // Binary mode writes the bytes as they stand. The parent folder must already exist, as nothing
    // here creates it.
    void WriteBytes(const std::filesystem::path& path, const std::string& bytes) const
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Needs a non-null pointer, since rethrowing a null one is undefined. An exception of another
    // type passes through and fails the test.
    static std::string MessageOf(const std::exception_ptr& error)
    {
        try
        {
            std::rethrow_exception(error);
        }
        catch (const Engine::IOException& caught)
        {
            return caught.what();
        }
    }
};

TEST_F(FileHelperTest, SavedTextIsLoadedBackAndReplacedWhole)
{
    // Neither "saves" nor "slot 1" has been made by the test, so the first save has to create
    // both.
    const std::filesystem::path path = Path("saves/slot 1/profile.json");
    ASSERT_TRUE(FileHelper::SaveData(path, "{\"name\": \"Ka·ro\", \"level\": 12}"));
    // Shorter than the first text, so bytes left over from it would show in the load.
    ASSERT_TRUE(FileHelper::SaveData(path, "{}"));
    std::optional<std::string> data;
    ASSERT_TRUE(FileHelper::LoadData(path, data));
    EXPECT_EQ(data, "{}");

    // An old value must not survive a failed load.
    data = "stale";
    EXPECT_FALSE(FileHelper::LoadData(Path("saves/missing.json"), data));
    EXPECT_EQ(data, std::nullopt);
    // The missing file was answered without an error in the log.
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

// The decoding itself is the platform's stored-text decoding, tested with the persistence providers.
TEST_F(FileHelperTest, LoadingFollowsTheByteOrderMark)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        std::string expected;
    };
    // The UTF-16 row needs the `s` suffix: its text holds zero bytes, and a plain literal would
    // end at the first one. Its bytes E9 00 are U+00E9, which is C3 A9 in UTF-8.
    const Case cases[] = {
        {"no mark", "h\xC3\xA9llo", "h\xC3\xA9llo"},
        {"UTF-8 mark", "\xEF\xBB\xBFh\xC3\xA9", "h\xC3\xA9"},
        {"UTF-16 little-endian", "\xFF\xFEh\0\xE9\0"s, "h\xC3\xA9"},
    };
    for (const Case& c : cases)
    {
        WriteBytes(Path("text.txt"), c.bytes);
        std::optional<std::string> data;
        ASSERT_TRUE(FileHelper::LoadData(Path("text.txt"), data)) << c.name;
        EXPECT_EQ(data, c.expected) << c.name;
    }
}

TEST_F(FileHelperTest, PathsNoFileCanHaveAreRefusedAndLoseNothing)
{
    const std::filesystem::path kept = Path("kept.txt");
    ASSERT_TRUE(FileHelper::SaveData(kept, "kept"));
    std::filesystem::create_directories(Path("folder"));
    // An empty path, one with a NUL inside, a folder, and a path that treats an existing file as a
    // folder.
    const std::filesystem::path refused[] = {"", Path("nul\0name.txt"s), Path("folder"), kept / "child.txt"};
    for (const std::filesystem::path& path : refused)
    {
        // Cleared for each path, so an error logged for an earlier one cannot satisfy the count
        // below.
        log().Clear();
        EXPECT_FALSE(FileHelper::SaveData(path, "lost")) << path;
        std::optional<std::string> data;
        EXPECT_FALSE(FileHelper::LoadData(path, data)) << path;
        EXPECT_EQ(data, std::nullopt);
        // The save and the load share this count. At least one is asked for because the load may
        // stay silent: a path below a plain file can count as not found.
        EXPECT_GE(log().Messages(Engine::LogLevel::Error).size(), 1u) << path;
    }
    EXPECT_EQ(Engine::ReadAllText(kept), "kept");
}

TEST_F(FileHelperTest, ALockedFileAnswersTheErrorMet)
{
    const std::filesystem::path path = Path("locked.dat");
    ASSERT_TRUE(FileHelper::SaveData(path, "data"));
    EXPECT_EQ(FileHelper::IsFileLocked(path), nullptr);

    const int holder = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    // Held through a separate open of the file, so it conflicts with the helper's own open even
    // within one process.
    ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
    // The answer is stored and the holder closed before the checks, so a failed check does not
    // leave the file locked.
    const std::exception_ptr locked = FileHelper::IsFileLocked(path);
    ::close(holder);
    // Must stop the test on null, because MessageOf cannot take a null pointer.
    ASSERT_NE(locked, nullptr);
    EXPECT_NE(MessageOf(locked).find("being used by another process"), std::string::npos);
    // Closing the holder released its lock, so the same file now tests as free.
    EXPECT_EQ(FileHelper::IsFileLocked(path), nullptr);

    const std::filesystem::path missing = Path("missing.dat");
    ASSERT_NE(FileHelper::IsFileLocked(missing), nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "File not found! Filepath: " + missing.string()), 1);

    // A folder can be opened for reading but is answered as refused access.
    ASSERT_NE(FileHelper::IsFileLocked(dataFolder()), nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "Unauthorized file access!"), 1);
}

TEST_F(FileHelperTest, PathsAreComparedAbsoluteNormalisedAndIgnoringCase)
{
    // Relative paths are resolved against this folder, so the third case holds wherever the tests
    // are started.
    const std::filesystem::path here = std::filesystem::current_path();
    struct Case
    {
        std::filesystem::path first;
        std::filesystem::path second;
        bool equal;
    };
    const Case cases[] = {
        {Path("Saves/Slot.json"), Path("saves/SLOT.json"), true},
        {Path("saves/./old/../slot.json"), Path("saves/slot.json"), true},
        {"relative/file.txt", here / "relative/file.txt", true},
        {Path("saves/a.json"), Path("saves/b.json"), false},
        {"", "", true},
        {"", "a", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileHelper::ArePathsEqual(c.first, c.second), c.equal) << c.first << " / " << c.second;
}

} // namespace
} // namespace Vesk::Utils::Helpers
