/*
 * Exercises the helpers that turn file names into paths below the save folder, read and write
 * plain or encrypted files there, list them and move old files to a new key. Every test runs in a
 * temporary setup: the fixture redirects the standard paths into its data folder and restores the
 * device identifier afterwards. The migration tests build on the same fixture and follow a file
 * from its device-bound key to its backup and its re-encrypted form. Results, files on disk and
 * exact log texts are checked together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/encryption/Aes.h"
#include "data/encryption/Crypt.h"
#include "data/encryption/DataStorageUtils.h"
#include "data/encryption/SaveSettings.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/io/FileText.h"
#include "platform/runtime/SystemInfo.h"
#include "platform/testing/EngineFixture.h"
#include "utils/testing/StandardPathsScope.h"

namespace Vesk::Saving::DataStorageUtilsTests
{
namespace
{

class DataStorageUtilsTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        // The base SetUp must run first, because the redirected paths lie in the data folder it
        // provides. TearDown undoes the steps in the opposite order.
        paths.emplace(dataFolder());
        saveFolder = (dataFolder() / "data" / "cogfront").string();
    }

    void TearDown() override
    {
        // The identifier is set through static calls and would otherwise carry over into later
        // tests.
        Engine::SystemInfo::ResetDeviceUniqueIdentifier();
        paths.reset();
        Engine::EngineFixture::TearDown();
    }

    // Writes the bytes directly, without the helpers under test, and creates the parent folders
    // first because an output stream does not.
    static void WriteRaw(const std::string& path, const std::string& bytes)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::optional<Utils::Testing::StandardPathsScope> paths;
    std::string saveFolder;
};

TEST_F(DataStorageUtilsTest, KeysAreInterleavedCharacterByCharacter)
{
    // Characters are taken in turn, the first string leading, and the rest of the longer one is
    // appended: a1, b2, c3, then 45.
    EXPECT_EQ(DataStorageUtils::AddStrings("abc", "12345"), "a1b2c345");
    EXPECT_EQ(DataStorageUtils::AddStrings("wxyz", "1"), "w1xyz");
    // Two-byte characters must stay whole. The expected literal is split because 'a' and 'b' are
    // hex digits and would otherwise be read as part of the escape before them.
    EXPECT_EQ(DataStorageUtils::AddStrings("\xC3\xA9\xC3\xA8", "ab"), "\xC3\xA9"
                                                                      "a\xC3\xA8"
                                                                      "b");
    EXPECT_EQ(DataStorageUtils::AddStrings("", ""), "");
    Engine::SystemInfo::SetDeviceUniqueIdentifier("D3V");
    // The device identifier leads: D w, 3 u, V b, then the remaining o.
    EXPECT_EQ(DataStorageUtils::GetSaveKeyWithDeviceID("wubo"), "Dw3uVbo");
    EXPECT_EQ(DataStorageUtils::GetSaveKey("wubo"), "wubo");
}

TEST_F(DataStorageUtilsTest, PathsStayInsideTheSaveFolder)
{
    EXPECT_EQ(DataStorageUtils::GetSaveFolderPath(), saveFolder);
    EXPECT_EQ(DataStorageUtils::GetSaveFolderPath("/slots"), saveFolder + "/slots");
    EXPECT_EQ(DataStorageUtils::GetFilePath("a.dat"), saveFolder + "/a.dat");
    EXPECT_EQ(DataStorageUtils::GetFilePath("sub/a.dat", "/slots"), saveFolder + "/slots/sub/a.dat");

    struct Refused
    {
        const char* fileName;
        const char* appRelativePath;
    };
    // The two parts follow opposite rules. A file name must be relative and not empty, while a
    // folder is either empty or starts with a slash and does not end in one. Empty segments,
    // backslashes and climbing with ".." are refused in the cases below.
    const Refused refused[] = {
        {"../escape.dat", ""},
        {"/etc/passwd", ""},
        {"a/../../b.dat", ""},
        {"a//b.dat", ""},
        {"a\\..\\b.dat", ""},
        {".", ""},
        {"", ""},
        {"a.dat", "slots"},
        {"a.dat", "/../other"},
        {"a.dat", "/x/"},
        {"a.dat", "//x"},
    };
    for (const auto& name : refused)
        EXPECT_THROW(DataStorageUtils::GetFilePath(name.fileName, name.appRelativePath), Engine::ArgumentException)
            << "'" << name.fileName << "' in '" << name.appRelativePath << "'";
    EXPECT_THROW(DataStorageUtils::GetSaveFolderPath("x"), Engine::ArgumentException);
    EXPECT_THROW(DataStorageUtils::LoadData("../x.dat", false, saveFolder), Engine::ArgumentException);
    EXPECT_THROW(DataStorageUtils::SaveData("/../x.dat", false, "{}"), Engine::ArgumentException);
    // The parent of the save folder is where "/../x.dat" would have landed, so the refusal must
    // come before anything is written.
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "data" / "x.dat"));
}

TEST_F(DataStorageUtilsTest, FilesAreSavedAndLoadedPlainOrEncrypted)
{
    // Saved with a leading slash and loaded without one: both spell the same file below the save
    // folder, and so does the full path used further down.
    DataStorageUtils::SaveData("/slots/plain.dat", false, "{\"a\":1}");
    std::string data;
    ASSERT_TRUE(DataStorageUtils::LoadData("slots/plain.dat", false, data));
    EXPECT_EQ(data, "{\"a\":1}");
    // Asking for decryption without giving a password returns the stored text unchanged, so a
    // plain file still loads.
    ASSERT_TRUE(DataStorageUtils::LoadData(saveFolder + "/slots/plain.dat", true, data));
    EXPECT_EQ(data, "{\"a\":1}");

    const std::string locked = saveFolder + "/locked.dat";
    DataStorageUtils::SaveData(locked, true, "{\"b\":2}", SaveSettings::TIMER_MANAGER_PASSWORD);
    EXPECT_EQ(Engine::ReadAllText(locked),
              Crypt<Aes>(SaveSettings::TIMER_MANAGER_PASSWORD, DataStorageUtils::Salt()).Encrypt("{\"b\":2}"));
    ASSERT_TRUE(DataStorageUtils::ReadData(locked, SaveSettings::TIMER_MANAGER_PASSWORD, data));
    EXPECT_EQ(data, "{\"b\":2}");
    EXPECT_FALSE(DataStorageUtils::ReadData(locked, "wrong", data));
    EXPECT_EQ(data, "");
    ASSERT_TRUE(DataStorageUtils::ReadData(locked, "", data)); // no key: the stored text as it is
    EXPECT_EQ(data, Engine::ReadAllText(locked));

    // A UTF-8 byte order mark in front of the stored text must be skipped; its bytes are not
    // Base64 and would make decryption fail.
    std::istringstream stream("\xEF\xBB\xBF" + Engine::ReadAllText(locked));
    ASSERT_TRUE(DataStorageUtils::ReadData(stream, SaveSettings::TIMER_MANAGER_PASSWORD, data));
    EXPECT_EQ(data, "{\"b\":2}");
    EXPECT_THROW(DataStorageUtils::ReadData(saveFolder + "/missing.dat", "", data), Engine::IOException);
    // Counting every entry also shows that ReadData reports a missing file by its exception alone,
    // unlike LoadData, which logs an error and returns false.
    EXPECT_TRUE(log().Entries().size() == 1u); // the wrong key's decryption warning
}

TEST_F(DataStorageUtilsTest, AMissingFileIsLoggedAndAnsweredFalse)
{
    std::string data = "stale";
    EXPECT_FALSE(DataStorageUtils::LoadData("/nothing.dat", false, data));
    EXPECT_EQ(data, "");
    EXPECT_EQ(
        log().Messages(Engine::LogLevel::Error),
        std::vector<std::string>{"[DataStorageUtils] LoadData - File \"" + saveFolder + "/nothing.dat\" not found"});
}

TEST_F(DataStorageUtilsTest, ListingsNameTheFilesDirectlyInAFolder)
{
    // A missing folder gives no list at all, which callers can tell from an empty one.
    EXPECT_EQ(DataStorageUtils::GetAvailableFiles(saveFolder + "/none"), std::nullopt);
    // Written in reverse order, so that the expected listing also shows the names come back
    // sorted.
    WriteRaw(saveFolder + "/b.dat", "x");
    WriteRaw(saveFolder + "/a.dat", "x");
    WriteRaw(saveFolder + "/folder/inner.dat", "x");
    EXPECT_EQ(DataStorageUtils::GetAvailableSaveFiles(), (std::vector<std::string>{"a.dat", "b.dat"}));
    EXPECT_EQ(DataStorageUtils::GetAvailableSaveFiles("/folder"), std::vector<std::string>{"inner.dat"});

    // A path that exists but is a file is an error, not a missing folder: it is logged and thrown.
    const std::string notAFolder = saveFolder + "/a.dat";
    EXPECT_THROW(DataStorageUtils::GetAvailableFiles(notAFolder), Engine::IOException);
    ASSERT_EQ(log().Messages(Engine::LogLevel::Error).size(), 1u);
    // rfind with position 0 tests for a prefix. Only the start is compared, because the text after
    // the colon comes from the underlying exception.
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error)[0].rfind("[DataStorageUtils].GetAvailableSaveFilesAbsolutePath() "
                                                               "Exception while getting files at path '" +
                                                                   notAFolder + "': ",
                                                               0),
              0u);
}

class MigrationTest : public DataStorageUtilsTest
{
protected:
    void SetUp() override
    {
        DataStorageUtilsTest::SetUp();
        // Fixes the device-bound key for these tests; the inherited TearDown resets it.
        Engine::SystemInfo::SetDeviceUniqueIdentifier("device-7");
        path = saveFolder + "/quest.dat";
        backupPath = saveFolder + "/_BKP_OLD_/quest.dat";
    }

    std::string Warning(const std::string& outcome) const
    {
        return "[DataStorageUtils] TryToMigrate - File at '" + path + "' " + outcome;
    }

    std::string path;
    std::string backupPath;
};

TEST_F(MigrationTest, AFileUnderTheDeviceBoundKeyIsKeptAndReEncrypted)
{
    // With "device-7" the key becomes "dzeavrivcoe-7", the form old files were locked with.
    const std::string deviceKey = DataStorageUtils::GetSaveKeyWithDeviceID("zarvo");
    DataStorageUtils::SaveData(path, true, "{\"q\":3}", deviceKey);
    // Read before migrating, because the migration overwrites this path and the backup is compared
    // with these bytes.
    const std::string original = Engine::ReadAllText(path);

    EXPECT_TRUE(DataStorageUtils::TryToMigrateAndSave("quest", "zarvo", "PaleOrchard", false));
    EXPECT_EQ(Engine::ReadAllText(backupPath), original); // the old file as it was
    std::string data;
    ASSERT_TRUE(DataStorageUtils::ReadData(path, "PaleOrchard", data));
    EXPECT_EQ(data, "{\"q\":3}");
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning),
              std::vector<std::string>{Warning("loaded - file will be migrated")});

    // Again: the backup is there, so only forceOverride migrates (and the file is now under the new key).
    log().Clear();
    EXPECT_FALSE(DataStorageUtils::TryToMigrateAndSave("quest", "zarvo", "PaleOrchard", false));
    EXPECT_FALSE(DataStorageUtils::TryToMigrateAndSave("quest", "zarvo", "PaleOrchard", true));
    // The first entry comes from the unforced call, which stops at the existing backup. The other
    // two come from the forced one, which goes on to decrypt with the old key and fails.
    const std::vector<std::string> expected{
        Warning("exists and forceOverride is false - file will not be migrated"),
        "[Crypt<Aes>] Decryption Exception: the padding is invalid (a wrong password or damaged data)",
        Warning("cannot be loaded - file will NOT be migrated")};
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning), expected);
    ASSERT_TRUE(DataStorageUtils::ReadData(path, "PaleOrchard", data)); // untouched by the failed tries
    EXPECT_EQ(data, "{\"q\":3}");
}

TEST_F(MigrationTest, AMissingFileIsNotMigrated)
{
    EXPECT_FALSE(DataStorageUtils::TryToMigrateAndSave("quest", "zarvo", "PaleOrchard", true));
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning),
              std::vector<std::string>{Warning("does not exist - file will not be migrated")});
    // A missing source must leave no trace, not even an empty backup folder.
    EXPECT_FALSE(std::filesystem::exists(saveFolder + "/_BKP_OLD_"));
    EXPECT_THROW(DataStorageUtils::TryToMigrateAndSave("../quest", "zarvo", "PaleOrchard", true),
                 Engine::ArgumentException);
}

} // namespace
} // namespace Vesk::Saving::DataStorageUtilsTests
