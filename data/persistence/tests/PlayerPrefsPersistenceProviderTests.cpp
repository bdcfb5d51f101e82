/*
 * Checks the preference-store provider against a store file in the test's data folder. Results are
 * mostly read back through a second store opened on the same file, which separates what was
 * written to disk from what is merely in memory. The last test leaves the store out and redirects
 * the global one into the data folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "data/persistence/PlayerPrefsPersistenceProvider.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/Application.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/testing/EngineFixture.h"

namespace Vesk::Saving::PersistenceProviders::PrefsProviderTests
{
namespace
{

using Engine::PreferenceStore;

class PrefsProviderTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        Engine::EngineFixture::SetUp();
        // The store gets a file of its own, apart from the global store, which the tests that pass
        // a store therefore do not touch.
        store = Engine::MakeObject<PreferenceStore>(dataFolder() / "prefs" / "preferences.json");
    }

    void TearDown() override
    {
        // The global store and the persistent root are shared by the whole process; without these
        // resets the next test would inherit the redirected ones.
        PreferenceStore::ResetGlobal();
        Engine::DataFolder::ResetPersistentRoot();
        Engine::EngineFixture::TearDown();
    }

    // What is on disk, as a fresh store reads it.
    PreferenceStore OnDisk() const { return PreferenceStore(store->FilePath()); }

    Engine::Ptr<PreferenceStore> store;
};

TEST_F(PrefsProviderTest, KeysAreTakenAsGivenOrPrefixedWithTheProduct)
{
    PlayerPrefsPersistenceProvider provider("slot.dat", store);
    EXPECT_EQ(provider.FilePath(), "slot.dat");
    EXPECT_EQ(provider.LogHeader(), "[PlayerPrefsPersistenceProvider] (slot.dat)");
    // Set after construction, because the product's name is read when SetFilePath runs and not
    // when the provider is made.
    Engine::Application::SetProductName("Tile One");
    provider.SetFilePath("slot.dat");
    EXPECT_EQ(provider.FilePath(), "Tile One_slot.dat");
}

TEST_F(PrefsProviderTest, TextsRoundTripThroughTheWrittenStore)
{
    PlayerPrefsPersistenceProvider provider("slot.dat", store);
    std::string data = "stale";
    EXPECT_FALSE(provider.Load(data));
    EXPECT_EQ(data, "");
    provider.SaveData("{\"a\":1}");
    EXPECT_EQ(OnDisk().GetString("slot.dat"), "{\"a\":1}");
    ASSERT_TRUE(provider.DirectLoad(data));
    EXPECT_EQ(data, "{\"a\":1}");
    provider.SaveData("");
    ASSERT_TRUE(provider.Load(data)); // an empty text is stored, not missing
    EXPECT_EQ(data, "");

    // The key now exists but holds a number, so Load reports no text although HasKey would find an
    // entry. DeleteData below removes it whatever its kind.
    store->SetInt("slot.dat", 3); // another kind of value is no stored text
    EXPECT_FALSE(provider.Load(data));

    provider.DeleteData();
    EXPECT_FALSE(OnDisk().HasKey("slot.dat"));
    EXPECT_TRUE(log().Entries().empty());
}

TEST_F(PrefsProviderTest, BackupGoesBesideTheKeyOnceAndLaterDifferentTextsAreKeptToo)
{
    PlayerPrefsPersistenceProvider provider("slot.dat", store);
    provider.BackupData(); // nothing stored, nothing kept
    EXPECT_FALSE(store->HasKey("slot.bkp"));

    provider.SaveData("first");
    provider.BackupData();
    provider.BackupData();
    EXPECT_EQ(OnDisk().GetString("slot.bkp"), "first");
    EXPECT_EQ(store->GetString("slot.dat"), "first");
    // One entry for two calls, since the second finds the same text already kept. The message
    // follows the header without a space and names the source key, not slot.bkp.
    const std::vector<std::string> expected{"[PlayerPrefsPersistenceProvider] (slot.dat)Making backup file (slot.dat)"};
    EXPECT_EQ(log().Messages(Engine::LogLevel::Warning), expected);

    provider.SaveData("second");
    provider.BackupData();
    EXPECT_EQ(OnDisk().GetString("slot.bkp"), "first");
    EXPECT_EQ(OnDisk().GetString("slot.bkp.1"), "second");

    PlayerPrefsPersistenceProvider shortKey("abc", store);
    shortKey.SaveData("x");
    shortKey.BackupData();
    EXPECT_TRUE(log().ContainsFragment(
        "[PlayerPrefsPersistenceProvider] (abc)Cannot make a backup: the name is shorter than 4 characters"));
}

TEST_F(PrefsProviderTest, AStoreThatCannotBeWrittenIsAnError)
{
    // A plain file stands where the store's folder would have to be, so writing the store fails,
    // whoever runs the test.
    std::ofstream(dataFolder() / "blocker") << "x";
    const auto blocked = Engine::MakeObject<PreferenceStore>(dataFolder() / "blocker" / "preferences.json");
    PlayerPrefsPersistenceProvider provider("slot.dat", blocked);
    EXPECT_THROW(provider.SaveData("lost?"), Engine::IOException);
    EXPECT_THROW(provider.DeleteData(), Engine::IOException);
}

TEST_F(PrefsProviderTest, WithoutAStoreTheGlobalOneIsUsed)
{
    Engine::DataFolder::SetPersistentRoot(dataFolder() / "global");
    // Drops a global store made earlier, so that the one used below is created under the root just
    // set.
    PreferenceStore::ResetGlobal();
    PlayerPrefsPersistenceProvider provider("slot.dat");
    provider.SaveData("text");
    EXPECT_TRUE(PlayerPrefsPersistenceProvider::Exists("slot.dat"));
    PlayerPrefsPersistenceProvider::DeleteData("slot.dat");
    EXPECT_FALSE(PlayerPrefsPersistenceProvider::Exists("slot.dat"));
    // The static delete changed the store in memory but did not write it, so the file still holds
    // the saved text.
    EXPECT_EQ(PreferenceStore(dataFolder() / "global" / "preferences.json").GetString("slot.dat"), "text");
}

} // namespace
} // namespace Vesk::Saving::PersistenceProviders::PrefsProviderTests
