/*
 * Runs the file provider against real files in the fixture's data folder, in plain and keep-open
 * mode. Files are planted and inspected as raw bytes, apart from the provider, so that its
 * decoding, replacing and backing up can be checked from outside. The failure tests hook into
 * AtomicFile through a fault injector that is called with the step about to run: one makes that
 * step fail, the other ends a forked child there. The injector is shared static state, so it has
 * to be cleared before anything else writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "data/persistence/FileSystemPersistenceProvider.h"
#include "data/persistence/StoredText.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/io/FileText.h"
#include "platform/storage/AtomicFile.h"
#include "platform/testing/EngineFixture.h"

namespace Vesk::Saving::PersistenceProviders::FileProviderTests
{
namespace
{

using Engine::AtomicFile;
using Engine::AtomicWriteStep;

// In the order a save runs through them. Both failure tests loop over this list, so a step added
// to AtomicFile has to be added here to be covered.
constexpr AtomicWriteStep ALL_STEPS[] = {AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write,
                                         AtomicWriteStep::Flush, AtomicWriteStep::Rename};

class FileProviderTest : public Engine::EngineFixture
{
protected:
    void TearDown() override
    {
        // A failed ASSERT leaves the test body early and skips its own reset, so the injector is
        // cleared here too; otherwise it would break writes in later tests.
        AtomicFile::SetFaultInjector(nullptr);
        Engine::EngineFixture::TearDown();
    }

    std::string Path(const std::string& name) const { return (dataFolder() / name).string(); }

    static void WriteRaw(const std::string& path, const std::string& bytes)
    {
        // Binary mode keeps the bytes unchanged, and the temporary stream closes at the end of the
        // statement, so the file is complete on return. This path does not use AtomicFile, so an
        // injected fault does not touch it.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Gives the bytes undecoded: the backup test reads back a lone 0xFF that StoredText::Decode
    // would turn into U+FFFD.
    static std::string ReadRaw(const std::string& path) { return Engine::ReadAllText(path); }

    // Lists the regular files directly in the folder, so a leftover temporary file beside the
    // target would show up in the comparisons. Directory iteration has no fixed order, hence the
    // sort.
    std::vector<std::string> Files(const std::string& folder = "") const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder() / folder))
            if (entry.is_regular_file())
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::vector<std::string> Warnings() { return log().Messages(Engine::LogLevel::Warning); }
};

TEST_F(FileProviderTest, SavesCreateFoldersAndReplaceLongerTextsInBothModes)
{
    for (const bool keepOpen : {false, true})
    {
        SCOPED_TRACE(keepOpen ? "keep-open" : "plain");
        const std::string path = Path(keepOpen ? "a/b/open.dat" : "c/d/plain.dat");
        FileSystemPersistenceProvider provider(path, keepOpen);
        // Starts out filled, so the check below proves that a load without a file empties the text
        // and doesn't merely leave it alone.
        std::string data = "stale";
        EXPECT_FALSE(provider.Load(data));
        EXPECT_EQ(data, "");
        EXPECT_FALSE(std::filesystem::exists(path)); // a load creates nothing

        provider.SaveData("{\"long\":\"a longer text\"}");
        provider.SaveData("{}");
        EXPECT_EQ(ReadRaw(path), "{}"); // no byte-order mark, nothing left of the longer text
        ASSERT_TRUE(provider.Load(data));
        EXPECT_EQ(data, "{}");
        // The load above has opened the kept descriptor in keep-open mode. This save renames a new
        // file into place, so the next load passes only if the descriptor is reopened.
        provider.SaveData("{\"n\":1}");
        ASSERT_TRUE(provider.Load(data));
        EXPECT_EQ(data, "{\"n\":1}");
        ASSERT_TRUE(provider.DirectLoad(data));
        EXPECT_EQ(data, "{\"n\":1}");
    }
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(FileProviderTest, KeepOpenModeFollowsAFileReplacedBehindIt)
{
    const std::string path = Path("kept.dat");
    WriteRaw(path, "first");
    FileSystemPersistenceProvider provider(path, true);
    std::string data;
    ASSERT_TRUE(provider.Load(data));
    EXPECT_EQ(data, "first");
    // Replaces the file by a rename without the provider knowing. The kept descriptor still refers
    // to the old file, whose content is "first", so the load has to notice that device or inode
    // differ.
    AtomicFile::WriteAllText(path, "written elsewhere");
    ASSERT_TRUE(provider.Load(data));
    EXPECT_EQ(data, "written elsewhere");
    // An open descriptor can still read a file that was deleted, so the load after this must look
    // at the path again to report that nothing is there.
    provider.DeleteData();
    EXPECT_FALSE(provider.Load(data));
    provider.Dispose();
    provider.Dispose();
}

struct DecodeCase
{
    const char* name;
    std::string bytes;
    std::string text;
};

TEST_F(FileProviderTest, AByteOrderMarkDecidesTheEncodingOfWhatIsRead)
{
    using namespace std::string_literals;
    // Literals with zero bytes carry the s suffix, because a plain C string would end at the first
    // zero. The big-endian pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600, which is
    // F0 9F 98 80 in UTF-8. The UTF-32 little-endian mark FF FE 00 00 begins with the UTF-16 mark
    // FF FE, so the longer one has to be tried first; read as UTF-16, that case would give "A"
    // between two zero characters.
    const DecodeCase cases[] = {
        {"plain UTF-8", "{\"a\":\"\xC3\xA9\"}", "{\"a\":\"\xC3\xA9\"}"},
        {"UTF-8 mark", "\xEF\xBB\xBF{}", "{}"},
        {"UTF-16 little-endian", "\xFF\xFE{\0\xE9\0}\0"s, "{\xC3\xA9}"},
        {"UTF-16 big-endian with a pair", "\xFE\xFF\xD8\x3D\xDE\x00"s, "\xF0\x9F\x98\x80"},
        {"UTF-16 unpaired surrogate and odd byte", "\xFF\xFE\x00\xD8x"s, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"UTF-32 little-endian", "\xFF\xFE\0\0A\0\0\0"s, "A"},
        {"UTF-32 big-endian", "\0\0\xFE\xFF\0\0\0B"s, "B"},
        {"ill-formed UTF-8", "a\xFFz", "a\xEF\xBF\xBDz"},
        {"empty", "", ""},
    };
    for (const auto& decode : cases)
    {
        EXPECT_EQ(StoredText::Decode(decode.bytes), decode.text) << decode.name;
        WriteRaw(Path("bom.dat"), decode.bytes);
        std::string data;
        for (const bool keepOpen : {false, true})
        {
            FileSystemPersistenceProvider provider(Path("bom.dat"), keepOpen);
            // Must be true for the empty case as well: a file of zero bytes is a stored empty
            // text, unlike a missing file.
            ASSERT_TRUE(provider.Load(data)) << decode.name;
            EXPECT_EQ(data, decode.text) << decode.name;
        }
    }
}

TEST_F(FileProviderTest, ReadAndDeleteErrorsReachTheCaller)
{
    std::filesystem::create_directories(Path("folder.dat/inside"));
    FileSystemPersistenceProvider provider(Path("folder.dat"));
    std::string data;
    EXPECT_THROW(provider.Load(data), Engine::IOException);
    EXPECT_THROW(provider.DirectLoad(data), Engine::IOException);
    EXPECT_THROW(provider.DeleteData(), Engine::IOException); // a folder that is not empty
    // Repeats the load in keep-open mode, where it goes through the kept descriptor, to show that
    // the error is not swallowed on that route either.
    provider.SetKeepFileOpen(true);
    EXPECT_THROW(provider.Load(data), Engine::IOException);

    WriteRaw(Path("blocker"), "x");
    FileSystemPersistenceProvider below(Path("blocker/save.dat"));
    // The save has to create the folder "blocker" first and fails because a plain file has that
    // name. Loading from the same path is no error but counts as a missing file.
    EXPECT_THROW(below.SaveData("{}"), Engine::IOException);
    EXPECT_FALSE(below.Load(data)); // nothing can be below a file
}

TEST_F(FileProviderTest, DeleteAndTheStaticTwins)
{
    const std::string path = Path("gone.dat");
    FileSystemPersistenceProvider provider(path);
    provider.DeleteData(); // nothing there: no error
    provider.SaveData("x");
    EXPECT_TRUE(FileSystemPersistenceProvider::Exists(path));
    FileSystemPersistenceProvider::DeleteData(path);
    EXPECT_FALSE(FileSystemPersistenceProvider::Exists(path));
    // The header is expected to follow the new path at once, so it cannot be a text fixed at
    // construction.
    provider.SetFilePath(Path("other.dat"));
    EXPECT_EQ(provider.FilePath(), Path("other.dat"));
    EXPECT_EQ(provider.LogHeader(), "[FileSystemPersistenceProvider] (" + Path("other.dat") + ") ");
}

TEST_F(FileProviderTest, TheFirstBackupIsKeptAndLaterDifferentFilesGetBoundedNames)
{
    const std::string path = Path("slot.dat");
    const std::string header = "[FileSystemPersistenceProvider] (" + path + ") ";
    FileSystemPersistenceProvider provider(path);
    provider.BackupData(); // no file, no copy
    EXPECT_EQ(Files(), std::vector<std::string>{});

    WriteRaw(path, "version 0 \xFF bytes");
    provider.BackupData();
    EXPECT_EQ(ReadRaw(Path("slot.bkp")), "version 0 \xFF bytes"); // the bytes as they were
    EXPECT_EQ(Warnings(), std::vector<std::string>{header + "Making backup file (" + Path("slot.bkp") + ")"});
    provider.BackupData(); // the same file again: nothing new
    EXPECT_EQ(Warnings().size(), 1u);

    // Versions 1 to 4 fill slot.bkp.1 to .4. Versions 5 and 6 find all four names taken, so the
    // oldest copy drops out and the others move down one number.
    for (int version = 1; version <= 6; ++version)
    {
        WriteRaw(path, "version " + std::to_string(version));
        provider.BackupData();
    }
    // The first backup never changes; the four later copies hold the newest four, oldest first.
    EXPECT_EQ(ReadRaw(Path("slot.bkp")), "version 0 \xFF bytes");
    // After six versions .1 holds version 3 and .4 holds version 6, hence index + 2.
    for (int index = 1; index <= 4; ++index)
        EXPECT_EQ(ReadRaw(Path("slot.bkp." + std::to_string(index))), "version " + std::to_string(index + 2));
    EXPECT_EQ(Files(), (std::vector<std::string>{"slot.bkp", "slot.bkp.1", "slot.bkp.2", "slot.bkp.3", "slot.bkp.4",
                                                 "slot.dat"}));
    // One warning for slot.bkp and one for each of the six versions. Entry 1 belongs to version 1
    // in .1 and entry 6 to version 6 in .4.
    ASSERT_EQ(Warnings().size(), 7u);
    EXPECT_EQ(Warnings()[1], header + "Making backup file (" + Path("slot.bkp.1") + ")");
    EXPECT_EQ(Warnings()[6], header + "Making backup file (" + Path("slot.bkp.4") + ")");
    provider.BackupData(); // the newest copy already holds this file
    EXPECT_EQ(Warnings().size(), 7u);
}

TEST_F(FileProviderTest, NamesTooShortForABackupAreRefusedWithAnError)
{
    WriteRaw(Path("abc"), "x");
    FileSystemPersistenceProvider provider(Path("abc"));
    // The full path is far longer than four characters, so the limit applies to the file name. The
    // refusal is logged and not thrown.
    provider.BackupData();
    EXPECT_EQ(Files(), std::vector<std::string>{"abc"});
    EXPECT_TRUE(log().ContainsFragment("Cannot make a backup: the name is shorter than 4 characters"));

    WriteRaw(Path(".dat"), "y"); // four characters are enough
    // Cutting four characters from ".dat" leaves nothing, so the backup is named just ".bkp".
    FileSystemPersistenceProvider dotted(Path(".dat"));
    dotted.BackupData();
    EXPECT_EQ(ReadRaw(Path(".bkp")), "y");
}

// A save or a backup copy that fails at any step leaves the old file whole and no temporary file behind.
TEST_F(FileProviderTest, AWriteFailingAtAnyStepKeepsTheOldFile)
{
    const std::string path = Path("safe.dat");
    FileSystemPersistenceProvider provider(path);
    for (const AtomicWriteStep failing : ALL_STEPS)
    {
        SCOPED_TRACE(AtomicFile::StepDescription(failing));
        // Returning true makes AtomicFile fail at that step; the other steps run normally.
        AtomicFile::SetFaultInjector([failing](AtomicWriteStep step) { return step == failing; });
        EXPECT_THROW(provider.SaveData("never stored"), Engine::IOException);
        std::string data;
        EXPECT_FALSE(provider.Load(data)); // no old file: still none, not an empty one
        EXPECT_EQ(Files(), std::vector<std::string>{});

        AtomicFile::SetFaultInjector(nullptr);
        provider.SaveData("old text");
        // The injector was off just long enough to store the old text. From here both the
        // replacing save and the backup copy hit the failing step, and the listing below shows
        // that neither left a file.
        AtomicFile::SetFaultInjector([failing](AtomicWriteStep step) { return step == failing; });
        EXPECT_THROW(provider.SaveData("new text"), Engine::IOException);
        EXPECT_THROW(provider.BackupData(), Engine::IOException);
        ASSERT_TRUE(provider.Load(data));
        EXPECT_EQ(data, "old text");
        EXPECT_EQ(Files(), std::vector<std::string>{"safe.dat"});
        AtomicFile::SetFaultInjector(nullptr);
        // Removes the old file so that the next step starts again with the case of no file at all.
        provider.DeleteData();
    }
}

// The process dies at every step of a save (a child killed there): the file is then the old text or the new
// one, whole, never missing and never short.
TEST_F(FileProviderTest, ASaveKilledAtAnyStepLeavesTheOldOrTheNewFile)
{
    const std::string path = Path("killed.dat");
    // The texts differ in length and letter, so a shortened or mixed file would equal neither.
    const std::string oldText(3000, 'o');
    const std::string newText(5000, 'n');
    for (const AtomicWriteStep dying : ALL_STEPS)
    {
        SCOPED_TRACE(AtomicFile::StepDescription(dying));
        FileSystemPersistenceProvider provider(path);
        provider.SaveData(oldText);
        // The child works on its own copy of the process memory, so the injector it sets does not
        // affect the parent's later saves.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            AtomicFile::SetFaultInjector([dying](AtomicWriteStep step) {
                // _exit ends the process without running destructors or exit handlers, so nothing
                // tidies up a half-finished save, much as with a kill.
                if (step == dying)
                    ::_exit(0);
                return false;
            });
            provider.SaveData(newText);
            ::_exit(1); // not reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // Zero shows that the child stopped at the chosen step. It would end with 1 if the save
        // had run through without reaching it.
        EXPECT_EQ(WEXITSTATUS(status), 0);
        std::string data;
        ASSERT_TRUE(provider.Load(data));
        EXPECT_EQ(data, oldText); // every step comes before the rename that publishes the new file

        provider.SaveData(newText); // the next save goes through despite the dead one's leftovers
        ASSERT_TRUE(provider.Load(data));
        EXPECT_EQ(data, newText);
    }
}

} // namespace
} // namespace Vesk::Saving::PersistenceProviders::FileProviderTests
