/*
 * Drives the process-wide credential store against real files and checks both its answers and what
 * lies on disk. Each test works through Global() and calls ResetGlobal() to act out a restart, so
 * the next Global() has to load the file afresh. A file whose text is refused ends up under the
 * corrupt suffix, a path that cannot be read is moved to the first free name beside it, and with
 * no free name left it stays put while the store runs from memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "platform/io/FileText.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/MoveAside.h"
#include "platform/testing/EngineFixture.h"

namespace CredentialStoreTests
{

using Engine::CredentialStore;

class CredentialStoreTest : public Engine::EngineFixture
{
protected:
    std::filesystem::path File() const { return dataFolder() / "persistent" / CredentialStore::DEFAULT_FILE_NAME; }
};

TEST_F(CredentialStoreTest, SecretsLiveInAnOwnerOnlyFileApartFromThePreferencesAndSurviveARestart)
{
    // No save call follows, yet the file's permissions are read below, so Set itself has to reach
    // the disk.
    ASSERT_TRUE(CredentialStore::Global()->Set("session", "s-1"));
    ASSERT_TRUE(CredentialStore::Global()->Set("JWT_SerAcc_k", "t.t.t"));
    EXPECT_EQ(CredentialStore::Global()->FilePath(), File());
    const auto perms = std::filesystem::status(File()).permissions();
    // The mask keeps the nine read, write and execute bits, so the match is exact: one bit for
    // group or others fails it.
    EXPECT_EQ(perms & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "persistent" / "preferences.json"));

    CredentialStore::ResetGlobal();
    std::string value;
    ASSERT_TRUE(CredentialStore::Global()->TryGet("session", value));
    EXPECT_EQ(value, "s-1");
    ASSERT_TRUE(CredentialStore::Global()->Remove("session"));
    // The variable still holds "s-1" here, so the empty value checked next shows that a failed
    // TryGet clears it.
    EXPECT_FALSE(CredentialStore::Global()->TryGet("session", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(CredentialStore::Global()->Has("JWT_SerAcc_k"));
}

TEST_F(CredentialStoreTest, AnUnreadableFileIsReportedAndKeptAsideBeforeAnythingIsWritten)
{
    for (const std::string damaged : {"{not json", R"({"version": 1, "entries": {"a": 5}})", R"({"version": 9})", "[]"})
    {
        SCOPED_TRACE(damaged);
        // Truncating drops what the previous round's Set wrote. The temporary stream closes at the
        // end of the statement, so the text is complete before the store loads it.
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << damaged;
        CredentialStore::ResetGlobal();
        EXPECT_FALSE(CredentialStore::Global()->Has("a"));
        EXPECT_TRUE(log().ContainsFragment("starting without stored credentials"));
        ASSERT_TRUE(CredentialStore::Global()->Set("b", "2"));
        // The same name is checked in each round, so a later copy replaces the earlier one.
        EXPECT_EQ(Engine::ReadAllText(File().string() + CredentialStore::CORRUPT_SUFFIX), damaged);
    }
}

TEST_F(CredentialStoreTest, AFileThatCannotBeReadAtAllIsMovedAsideBeforeAFreshOneIsWritten)
{
    // A folder where the file should be cannot be read (file permissions do not stop a test run as root); each one
    // met keeps its own place beside the store.
    const std::string corrupt = File().string() + CredentialStore::CORRUPT_SUFFIX;
    for (const std::string& aside : {corrupt, corrupt + ".2"})
    {
        SCOPED_TRACE(aside);
        log().Clear();
        std::filesystem::create_directories(File());
        // The marker holds the name its folder should end up under, so the reads after the loop
        // show which folder went where.
        std::ofstream(File() / "inside", std::ios::binary) << aside;
        CredentialStore::ResetGlobal();
        EXPECT_FALSE(CredentialStore::Global()->Has("b"));
        EXPECT_TRUE(
            log().ContainsFragment("; starting without stored credentials (the file is kept as '" + aside + "')"));
        ASSERT_TRUE(CredentialStore::Global()->Set("b", "2"));
        CredentialStore::ResetGlobal();
        EXPECT_TRUE(CredentialStore::Global()->Has("b"));
        ASSERT_TRUE(CredentialStore::Global()->Remove("b"));
        // Clears the path for the next round, as create_directories fails on a regular file.
        std::filesystem::remove(File());
    }
    EXPECT_EQ(Engine::ReadAllText(std::filesystem::path(corrupt) / "inside"), corrupt);
    EXPECT_EQ(Engine::ReadAllText(std::filesystem::path(corrupt + ".2") / "inside"), corrupt + ".2");
}

TEST_F(CredentialStoreTest, AFileThatCannotBeReadWithEveryNameBesideItTakenStaysAndIsNeverWrittenOver)
{
    std::filesystem::create_directories(File());
    std::ofstream(File() / "inside", std::ios::binary) << "secrets";
    const std::string corrupt = File().string() + CredentialStore::CORRUPT_SUFFIX;
    std::ofstream(corrupt, std::ios::binary) << "earlier";
    // Together with the plain suffix this takes MAX_ASIDE_NAMES names, the last one included.
    for (int copy = 2; copy <= Engine::MAX_ASIDE_NAMES; ++copy)
        std::ofstream(fmt::format("{}.{}", corrupt, copy), std::ios::binary) << "earlier";
    CredentialStore::ResetGlobal();
    EXPECT_FALSE(CredentialStore::Global()->Has("b"));
    EXPECT_TRUE(log().ContainsFragment(
        fmt::format("; starting without stored credentials, kept for this run only (the file could not be kept as "
                    "'{}.{}': {}, so it stays as it is)",
                    corrupt, Engine::MAX_ASIDE_NAMES, std::make_error_code(std::errc::file_exists).message())));
    // False means the value did not reach the disk; Has still finds it because it is held in
    // memory.
    EXPECT_FALSE(CredentialStore::Global()->Set("b", "2"));
    EXPECT_TRUE(CredentialStore::Global()->Has("b"));
    EXPECT_EQ(Engine::ReadAllText(File() / "inside"), "secrets");
    EXPECT_EQ(Engine::ReadAllText(corrupt), "earlier");
    EXPECT_EQ(Engine::ReadAllText(fmt::format("{}.{}", corrupt, Engine::MAX_ASIDE_NAMES)), "earlier");
}

} // namespace CredentialStoreTests
