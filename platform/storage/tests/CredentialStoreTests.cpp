#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/io/FileText.h"
#include "platform/storage/CredentialStore.h"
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
    ASSERT_TRUE(CredentialStore::Global()->Set("session", "s-1"));
    ASSERT_TRUE(CredentialStore::Global()->Set("JWT_SerAcc_k", "t.t.t"));
    EXPECT_EQ(CredentialStore::Global()->FilePath(), File());
    const auto perms = std::filesystem::status(File()).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "persistent" / "preferences.json"));

    CredentialStore::ResetGlobal();
    std::string value;
    ASSERT_TRUE(CredentialStore::Global()->TryGet("session", value));
    EXPECT_EQ(value, "s-1");
    ASSERT_TRUE(CredentialStore::Global()->Remove("session"));
    EXPECT_FALSE(CredentialStore::Global()->TryGet("session", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(CredentialStore::Global()->Has("JWT_SerAcc_k"));
}

TEST_F(CredentialStoreTest, AnUnreadableFileIsReportedAndKeptAsideBeforeAnythingIsWritten)
{
    for (const std::string damaged : {"{not json", R"({"version": 1, "entries": {"a": 5}})", R"({"version": 9})", "[]"})
    {
        SCOPED_TRACE(damaged);
        std::ofstream(File(), std::ios::binary | std::ios::trunc) << damaged;
        CredentialStore::ResetGlobal();
        EXPECT_FALSE(CredentialStore::Global()->Has("a"));
        EXPECT_TRUE(log().ContainsFragment("starting without stored credentials"));
        ASSERT_TRUE(CredentialStore::Global()->Set("b", "2"));
        EXPECT_EQ(Engine::ReadAllText(File().string() + CredentialStore::CORRUPT_SUFFIX), damaged);
    }
}

} // namespace CredentialStoreTests
