#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "data/encryption/Aes.h"
#include "data/encryption/Crypt.h"
#include "data/encryption/SaveSettings.h"
#include "data/persistence/FileSystemPersistenceProvider.h"
#include "platform/io/FileText.h"
#include "platform/testing/EngineFixture.h"

namespace Vesk::Saving::CorruptSaveFileTests
{
namespace
{

using PersistenceProviders::FileSystemPersistenceProvider;

// What a locked storage does with a stored text it cannot decrypt: keep the bytes, start over, save again.
class CorruptSaveFileTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        provider.emplace(Path("container.dat"));
    }

    // Loads like a locked storage: true with the text, or false after keeping a backup.
    bool LoadOrBackUp(std::string& text)
    {
        std::string stored;
        if (!provider->Load(stored))
            return false;
        if (crypt.Decrypt(stored, text))
            return true;
        provider->BackupData();
        return false;
    }

    std::string Path(const std::string& name) const { return (dataFolder() / name).string(); }

    Crypt<Aes> crypt{SaveSettings::DATA_CONTAINER_PASSWORD, SaveSettings::SALT};
    std::optional<FileSystemPersistenceProvider> provider;
};

TEST_F(CorruptSaveFileTest, EachUnreadableFileIsKeptAsItWasAndTheNextSaveReplacesIt)
{
    const std::string good = crypt.Encrypt(R"({"D":{"Coins":"120"}})");
    const std::vector<std::string> damaged{"\x01\x02 not Base64 \xFF", good.substr(0, 40), good.substr(0, 20) + "=="};
    for (size_t index = 0; index < damaged.size(); ++index)
    {
        std::ofstream(Path("container.dat"), std::ios::binary) << damaged[index];
        std::string text;
        EXPECT_FALSE(LoadOrBackUp(text));
        provider->SaveData(crypt.Encrypt("{}")); // defaults written over the damaged file
        ASSERT_TRUE(LoadOrBackUp(text));
        EXPECT_EQ(text, "{}");
    }
    // The first damaged file is the backup; the later ones, each different, are kept beside it.
    EXPECT_EQ(Engine::ReadAllText(Path("container.bkp")), damaged[0]);
    EXPECT_EQ(Engine::ReadAllText(Path("container.bkp.1")), damaged[1]);
    EXPECT_EQ(Engine::ReadAllText(Path("container.bkp.2")), damaged[2]);
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning).size(), 4u); // three backups and one "Decryption Exception"
}

} // namespace
} // namespace Vesk::Saving::CorruptSaveFileTests
