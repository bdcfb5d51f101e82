/*
 * Checks how quest data is written, read back and taken over from the old storage file. Current
 * data lives as JSON text inside the "progress" container and is written when a frame is stepped,
 * so tests step before they look at the file. Migration works on a loaded or newly made data
 * object: it reads quests.dat, fills the object, removes or renames the file and sets the migrated
 * flag. That flag is saved with the data and keeps a later old file from being read.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/saving/dirty/JsonDataStorageDirty.h"
#include "data/testing/DataContainerTestSupport.h"
#include "liveops/quests/QuestDataMigration.h"
#include "liveops/quests/QuestDataSO.h"
#include "liveops/quests/QuestDataSOOld.h"
#include "liveops/quests/QuestDefinitionsTranslator.h"
#include "liveops/quests/QuestsDataVariable.h"
#include "liveops/quests/tests/QuestSaveFixture.h"
#include "liveops/quests/tests/QuestTestDoubles.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeConverterRegistry.h"

namespace QuestSaveTests
{

using namespace Vesk::QuestSystem;
using namespace Vesk::QuestSystem::Testing;
using Engine::LogLevel;
using Vesk::Core::GlobalManager::AGame;
using Vesk::QuestSystem::Data::QuestDataSO;
using Vesk::QuestSystem::Data::QuestDataSOOld;
using Vesk::QuestSystem::Data::QuestDefinitionsTranslator;
using Vesk::QuestSystem::Data::QuestsDataVariable;
namespace Migration = Vesk::QuestSystem::Data::QuestDataMigration;
using OldStorage = Vesk::Saving::Dirty::JsonDataStorageDirty<QuestDataSOOld>;

// The fixture's data, and old storage files written as the older release wrote them.
class QuestSaveTest : public QuestSaveFixture
{
protected:
    Engine::Ptr<QuestDataSO> LoadData()
    {
        // Kept in a field so that the variable outlives this call while the test works with its
        // value.
        variable = MakeDataVariable();
        return variable->GetValue();
    }
    // An old storage file holding what `fill` puts in.
    template <class F> void WriteOldFile(F fill, std::string_view password = Migration::DEFAULT_OLD_STORAGE_PASSWORD)
    {
        // The name "quests" leads to the file quests.dat. Saving and then disposing finishes with
        // this storage before the migration opens the same file.
        auto storage = Engine::MakeObject<OldStorage>("quests", password);
        fill(*storage->Data());
        storage->Save();
        storage->Dispose();
    }
    Engine::Ptr<CounterQuest> NewQuest(const Engine::Ptr<CounterQuestDefinition>& definition)
    {
        // The cast gives null if the definition makes no instance, which happens when its Creates
        // switch is off.
        return std::dynamic_pointer_cast<CounterQuest>(definition->CreateInstance());
    }

    Engine::Ptr<QuestsDataVariable> variable;
};

TEST_F(QuestSaveTest, TheDataIsSavedUnderItsKeysAndReadBackWithUnknownDefinitionsAsPlaceholders)
{
    auto data = LoadData();
    // Done first so that the migrated flag is set by the time the data is saved; the second run
    // expects to find it.
    Migration::MigrateSaveData(*data, Migration::DEFAULT_OLD_STORAGE_PASSWORD);
    const auto current = NewQuest(dailyA);
    current->Advance();
    current->Advance();
    // This definition is never given to the translator, so its id can be written but not resolved
    // when it is read.
    const auto retired = NewQuest(MakeCounterDefinition("retired"));
    data->AddQuests({current, retired}, "daily");
    data->ArchiveQuest(retired, "daily", true);
    data->IncrementResetsCountForCategory("daily");
    auto categoryData = std::make_shared<CounterCategoryData>();
    categoryData->Streak = 3;
    data->SetCategorySaveData("daily", categoryData);
    // The changes are written during this frame; the file is read right after it.
    Step();

    const Engine::Json saved = SavedData();
    ASSERT_TRUE(saved.is_object()) << ContainerText("progress").value_or("no file");
    for (const char* key : {"archive", "currQuests", "rsts", "catData", "migrated"})
        EXPECT_TRUE(saved.contains(key)) << key;
    // This is the daily_a quest: two advances give a stored value of 2, and the goal was met at
    // second 40.
    const Engine::Json& quest = saved["currQuests"]["daily"][0];
    for (const char* key : {"def", "rew", "new", "tRec", "tCom", "saveData"})
        EXPECT_TRUE(quest.contains(key)) << key;
    EXPECT_EQ(quest["def"], "daily_a");
    EXPECT_EQ(quest["saveData"]["val"], 2);
    EXPECT_EQ(quest["tCom"], 40);

    NextRun();
    RegisterTracker();
    // With the clock empty in the second run, the two times of 40 checked below can come from the
    // saved file alone.
    tracker->Seconds = std::nullopt;
    data = LoadData();
    EXPECT_TRUE(data->Migrated());
    EXPECT_EQ(data->GetResetsCountForCategory("daily"), 1);
    const auto stored = std::dynamic_pointer_cast<CounterQuest>(data->GetCurrentQuestsForCategory("daily").at(0));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Definition(), dailyA);
    EXPECT_EQ(stored->Count(), 2);
    // Completion is worked out from the restored count, 2 of 2, and not read from a stored flag.
    EXPECT_TRUE(stored->IsCompleted());
    EXPECT_TRUE(stored->IsNew());
    EXPECT_EQ(stored->TimeReceived(), 40);
    EXPECT_EQ(stored->TimeCompleted(), 40);
    const auto& archive = data->GetQuestArchiveForCategory("daily");
    ASSERT_EQ(archive.size(), 1u);
    const auto placeholder = std::dynamic_pointer_cast<InvalidatedQuestDefinition>(archive.at(0)->Definition());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->SaveID(), "retired");
    EXPECT_EQ(placeholder->CreateInstance(), nullptr);
    const auto readData = std::dynamic_pointer_cast<CounterCategoryData>(data->GetCategorySaveData("daily"));
    ASSERT_NE(readData, nullptr);
    EXPECT_EQ(readData->Streak, 3);
}

TEST_F(QuestSaveTest, AQuestOfAnUnknownTypeOrNoneIsLeftOutAndTheStoredTextKept)
{
    // Three entries: one complete enough to read, one null and one with a type name that is not
    // registered. The first carries just its type and definition, so the remaining keys may be
    // absent.
    const Engine::Json text = {{"currQuests",
                                {{"daily", Engine::Json::array({{{"$type", "q_counter"}, {"def", "daily_a"}},
                                                                nullptr,
                                                                {{"$type", "Stranger"}, {"def", "daily_b"}}})}}},
                               {"migrated", true}};
    // The quest data is text within the container's JSON, so it is turned into a string first and
    // then encoded a second time by the outer dump.
    WriteContainer("progress", Engine::Json{{"D", {{"questData", Engine::ToJsonText(text)}}}}.dump());
    const auto data = LoadData();
    data->RegisterQuests();
    // Of the three entries one remains, without a null in the list that registering would run
    // into.
    ASSERT_EQ(data->GetCurrentQuestsForCategory("daily").size(), 1u);
    EXPECT_EQ(data->GetCurrentQuestsForCategory("daily").at(0)->Definition(), dailyA);
    // Reading must not write the shortened list back, or the entry of the unknown type would be
    // lost for good.
    EXPECT_NE(ContainerText("progress").value_or("").find("Stranger"), std::string::npos);
}

TEST_F(QuestSaveTest, AFirstStartWithoutTheOldFileMarksTheDataMigratedWithEmptyMaps)
{
    const auto data = LoadData();
    Migration::MigrateSaveData(*data, Migration::DEFAULT_OLD_STORAGE_PASSWORD);
    EXPECT_TRUE(data->Migrated());
    // The flag alone is a change worth saving. Without it the next start would look for the old
    // file again.
    EXPECT_EQ(data->DirtyFlagValue(), Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
    Step();
    const Engine::Json saved = SavedData();
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved["migrated"], true);
    for (const char* key : {"archive", "currQuests", "rsts", "catData"})
        EXPECT_TRUE(saved[key].empty()) << key;
    // Looking for the old file must not create one.
    EXPECT_FALSE(ReadSaveFile("quests.dat").has_value());
}

TEST_F(QuestSaveTest, TheOldFileIsTakenOverOnceAndRemoved)
{
    // The four old maps get different contents for daily and weekly, so a mixed-up map or category
    // would show: resets are 4 and 2, and the weekly archive holds two quests.
    WriteOldFile([this](QuestDataSOOld& old) {
        old.CurrentQuests["daily"] = {NewQuest(dailyA)};
        old.QuestArchive["weekly"] = {NewQuest(dailyB), NewQuest(dailyA)};
        old.CategoryResetsCount = {{"daily", 4}, {"weekly", 2}};
        old.CategorySaveData["weekly"] = std::make_shared<CounterCategoryData>();
    });
    ASSERT_TRUE(ReadSaveFile("quests.dat").has_value());
    auto data = LoadData();
    Migration::MigrateSaveData(*data, Migration::DEFAULT_OLD_STORAGE_PASSWORD);
    EXPECT_TRUE(data->Migrated());
    EXPECT_FALSE(ReadSaveFile("quests.dat").has_value());
    ASSERT_EQ(data->GetCurrentQuestsForCategory("daily").size(), 1u);
    EXPECT_EQ(data->GetCurrentQuestsForCategory("daily").at(0)->Definition(), dailyA);
    EXPECT_EQ(data->GetQuestArchiveForCategory("weekly").size(), 2u);
    EXPECT_EQ(data->GetResetsCountForCategory("daily"), 4);
    EXPECT_EQ(data->GetResetsCountForCategory("weekly"), 2);
    EXPECT_NE(std::dynamic_pointer_cast<CounterCategoryData>(data->GetCategorySaveData("weekly")), nullptr);

    // A file appearing later is not read again.
    WriteOldFile([this](QuestDataSOOld& old) { old.CategoryResetsCount = {{"daily", 9}}; });
    // The data is already migrated, so this call leaves the count at 4 instead of taking the 9,
    // and the file stays where it is.
    Migration::MigrateSaveData(*data, Migration::DEFAULT_OLD_STORAGE_PASSWORD);
    EXPECT_EQ(data->GetResetsCountForCategory("daily"), 4);
    EXPECT_TRUE(ReadSaveFile("quests.dat").has_value());
}

TEST_F(QuestSaveTest, AnUnreadableOldFileIsKeptAsideAndTheQuestsStartEmpty)
{
    struct Case
    {
        const char* name;
        std::string_view writtenWith;
        // Raw file contents; when unset, a proper storage file is written with the password above
        // instead.
        std::optional<std::string> bytes;
    };
    // "zzzzz" has the valid form of five lower-case letters, so that case fails on reading the
    // file and not on the check of the setting. In the byte string the second hex escape ends
    // before the g, which is not a hex digit.
    for (const Case& unreadable : {Case{"other password", "zzzzz", std::nullopt},
                                   Case{"not a storage text", "", std::string("\x01\x02garbage")}})
    {
        SCOPED_TRACE(unreadable.name);
        if (unreadable.bytes)
            WriteSaveFile("quests.dat", *unreadable.bytes);
        else
            WriteOldFile([this](QuestDataSOOld& old) { old.CategoryResetsCount = {{"daily", 4}}; },
                         unreadable.writtenWith);
        // Taken before the migration so that the renamed file can be compared byte for byte.
        const std::optional<std::string> before = ReadSaveFile("quests.dat");
        const auto data = Engine::MakeObject<QuestDataSO>();
        Migration::MigrateSaveData(*data, Migration::DEFAULT_OLD_STORAGE_PASSWORD);
        // The flag is set even though nothing was read; the unreadable file is set aside once and
        // the next start does not try it again.
        EXPECT_TRUE(data->Migrated());
        EXPECT_EQ(data->GetResetsCountForCategory("daily"), 0);
        EXPECT_FALSE(ReadSaveFile("quests.dat").has_value());
        // The second round finds the first round's file under this name already, so the rename has
        // to replace it.
        EXPECT_EQ(ReadSaveFile("quests_unreadable.dat"), before);
        EXPECT_TRUE(WasLogged(LogLevel::Error, "[QuestManager] The old quest file could not be read; it is kept as "
                                               "quests_unreadable.dat and the quests start empty."));
        // No error line may contain the password.
        for (const auto& line : Logged(LogLevel::Error))
            EXPECT_EQ(line.find(Migration::DEFAULT_OLD_STORAGE_PASSWORD), std::string::npos) << line;
    }
}

TEST_F(QuestSaveTest, AnInvalidPasswordSettingLeavesTheOldFileAndTheDataUnmigrated)
{
    WriteOldFile([](QuestDataSOOld& old) { old.CategoryResetsCount = {{"daily", 4}}; });
    const auto data = Engine::MakeObject<QuestDataSO>();
    // Each breaks the rule in its own way: no letters, six letters, an upper-case letter and a
    // digit.
    for (const char* password : {"", "quests", "Quest", "qu3st"})
    {
        Migration::MigrateSaveData(*data, password);
        EXPECT_FALSE(data->Migrated()) << password;
    }
    // The setting is checked before the file is touched. File and flag stay as they were, so the
    // old quests are not lost to a wrong setting.
    EXPECT_TRUE(ReadSaveFile("quests.dat").has_value());
    EXPECT_TRUE(WasLogged(LogLevel::Error, "password setting is not five lower-case letters"));
}

} // namespace QuestSaveTests
