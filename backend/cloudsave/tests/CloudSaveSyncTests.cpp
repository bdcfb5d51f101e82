/*
 * Checks how local save data is tied to cloud items. A persistent variable and a JSON data storage
 * are each wrapped in a sync object, and both note their change times in one metadata record,
 * which is itself the value of a persistent variable. The fixture sets the clock to whole hours of
 * one day, so a stamp tells which step of a test wrote it. The tests follow data out through the
 * upload payload, in through LoadData and across a restart, and check that refused cloud text
 * leaves the local value alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "backend/BackendModule.h"
#include "backend/cloudsave/CloudSaveSO.h"
#include "backend/cloudsave/DataStorageSyncObject.h"
#include "backend/cloudsave/PersistentVariableContainerSyncObject.h"
#include "data/saving/dirty/AJsonSaveObjectDirty.h"
#include "data/saving/dirty/JsonDataStorageDirty.h"
#include "data/serialization/JsonDescription.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace CloudSaveSyncTests
{

using Vesk::DataStructures::Variables::PersistentVariables::PersistentBoolVariable;
using Vesk::GameServices::CloudSave::ADataContainerSyncObject;
using Vesk::GameServices::CloudSave::CloudSaveSO;
using Vesk::GameServices::CloudSave::CloudSaveVariable;
using Vesk::GameServices::CloudSave::DataStorageSyncObject;
using Vesk::GameServices::CloudSave::PersistentVariableContainerSyncObject;
using Vesk::Saving::Dirty::DirtyFlag;

// The member starts at 0 and the defaults give 5; the tests use other amounts (17, 40, 99), so a
// value that is read back cannot be mistaken for either.
class Purse final : public Vesk::Saving::Dirty::AJsonSaveObjectDirty
{
public:
    int m_Gold = 0;
    void WriteDefaults() override { m_Gold = 5; }
    static void DescribeJson(Vesk::Serialization::JsonDescription<Purse>& json) { json.Member("Gold", &Purse::m_Gold); }
};

class PurseStorage final : public Vesk::Saving::Dirty::JsonDataStorageDirty<Purse>
{
public:
    using JsonDataStorageDirty<Purse>::JsonDataStorageDirty;
};

// A dirty-tracked storage that is no data storage.
class ForeignStorage final : public Engine::Object, public Vesk::Saving::Dirty::IDataStorageDirty
{
public:
    // The members here only satisfy the interface with empty bodies and fixed answers. What the
    // test needs is the type itself, which the sync object refuses and names in the log.
    void SetDirty(DirtyFlag) override {}
    void ClearDirty() override {}
    bool IsDirty() const override { return false; }
    DirtyFlag DirtyFlagValue() const override { return DirtyFlag::NoChange; }
    void AddOnSaved(const SavedListener&) override {}
    void RemoveOnSaved(const SavedListener&) override {}
    void AddOnSavingTimeChangeEvent(const SavingTimeListener&) override {}
    void RemoveOnSavingTimeChangeEvent(const SavingTimeListener&) override {}
    void SaveEventHandle(Vesk::Saving::Dirty::SavingTime) override {}
    Vesk::Saving::Dirty::SavingTime CurrentSavingTime() const override { return {}; }
    const std::string& SaveID() const override { return _id; }
    Engine::Ptr<Vesk::Saving::ASaveObject> BaseSaveObject() const override { return nullptr; }
    bool ServerSync() const override { return true; }
    void OnApplicationQuit() override {}

private:
    std::string _id = "foreign";
};

class CloudSaveSyncTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        Vesk::Backend::RegisterBackendModule(Engine::TypeRegistry::Global(), Engine::RebootRegistry::Global());
        // Hour 1 is the starting time of each test; the restart test counts on it when it expects
        // a local stamp of At(1).
        SetTime(1);
        metadata = MakeVariable<CloudSaveVariable>(MakeDefinition("cloud"), "meta");
        // The record is the variable's own value object, so what the tests and sync objects write
        // into it is what the variable persists.
        record = metadata->GetValue();
    }

    void SetTime(int hour)
    {
        // The date has to stay the same as the one in At, month 5 and day 4, or no stamp would
        // compare equal.
        clock().SetNow(std::chrono::sys_days{std::chrono::year{2026} / 5 / 4} + std::chrono::hours{hour});
    }
    static Engine::DateTime At(int hour)
    {
        return Engine::DateTime(2026, 5, 4, hour, 0, 0, 0, Engine::DateTimeKind::Utc);
    }
    // Ignores whether the id was found. A missing stamp comes back as the minimum time, which
    // equals no At(hour), so the comparison in the test fails as it should.
    Engine::DateTime Stamp(const std::string& saveId) const
    {
        Engine::DateTime stamp;
        record->TryGetLocalSaveTimestamp(saveId, stamp);
        return stamp;
    }

    Engine::Ptr<CloudSaveVariable> metadata;
    Engine::Ptr<CloudSaveSO> record;
};

TEST_F(CloudSaveSyncTest, AVariableUploadsItsTextAsAStringAndAStorageItsObjectAllInOneMap)
{
    const auto flag = MakeVariable<PersistentBoolVariable>(MakeDefinition("prefs"), "music");
    flag->SetValue(true, DirtyFlag::Manual);
    auto storage = Engine::MakeObject<PurseStorage>("_CRC", "", true, true);
    storage->Data()->m_Gold = 17;
    const std::vector<Engine::Ptr<ADataContainerSyncObject>> objects = {
        Engine::MakeObject<PersistentVariableContainerSyncObject>(flag, record),
        Engine::MakeObject<DataStorageSyncObject>(storage, record)};
    // The map is keyed by save id, so objects in one upload need different ids to keep an entry
    // each.
    const auto payload = ADataContainerSyncObject::CreateUploadPayload(objects);
    ASSERT_EQ(payload.size(), 2u);
    // The variable's text travels as the JSON string "true", not as the boolean, while the storage
    // below is embedded as a real object whose members can be read.
    EXPECT_EQ(payload.at("music"), Engine::Json("true"));
    ASSERT_TRUE(payload.at("_CRC").is_object());
    EXPECT_EQ(payload.at("_CRC")["Gold"], 17);
    storage->Dispose();
}

TEST_F(CloudSaveSyncTest, ChangesStampTheLatestTimeUntilDisposed)
{
    const auto flag = MakeVariable<PersistentBoolVariable>(MakeDefinition("prefs"), "music");
    auto storage = Engine::MakeObject<PurseStorage>("_CRC", "", true, true);
    auto variableSync = Engine::MakeObject<PersistentVariableContainerSyncObject>(flag, record);
    auto storageSync = Engine::MakeObject<DataStorageSyncObject>(storage, record);
    variableSync->RegisterOnChangedHandler();
    storageSync->RegisterOnChangedHandler();

    // The handlers were registered at hour 1, so a stamp of hour 2 can only come from the changes
    // that follow.
    SetTime(2);
    flag->SetValue(true, DirtyFlag::Manual);
    storage->Save();
    Step();
    EXPECT_TRUE(variableSync->IsDirty());
    EXPECT_TRUE(storageSync->IsDirty());
    EXPECT_EQ(Stamp("music"), At(2));
    EXPECT_EQ(Stamp("_CRC"), At(2));

    SetTime(3);
    // Marking an object dirty by hand stamps it too, moving the time from 2 to 3. Clearing the
    // mark at hour 4 is no local change, so the stamp stays at 3.
    storageSync->SetIsDirty(true);
    EXPECT_EQ(Stamp("_CRC"), At(3));
    SetTime(4);
    storageSync->SetIsDirty(false);
    EXPECT_FALSE(storageSync->IsDirty());
    EXPECT_EQ(Stamp("_CRC"), At(3));

    // Only the sync objects are disposed; the variable and the storage go on living and change
    // again at hour 5. The stamps staying at 2 and 3 show that the handlers are gone.
    variableSync->Dispose();
    storageSync->Dispose();
    SetTime(5);
    flag->SetValue(false, DirtyFlag::Manual);
    storage->Save();
    Step();
    EXPECT_EQ(Stamp("music"), At(2));
    EXPECT_EQ(Stamp("_CRC"), At(3));
    storage->Dispose();
}

TEST_F(CloudSaveSyncTest, AStorageLoadsOnlyATextThatReadsAndSavesIt)
{
    // The text would suit a Purse, so the storage's type is the only ground for refusing it.
    auto foreign = Engine::MakeObject<DataStorageSyncObject>(Engine::MakeObject<ForeignStorage>(), record);
    foreign->LoadData(R"({"Gold": 1})");
    EXPECT_TRUE(log().ContainsFragment("Data storage is of invalid type ForeignStorage"));

    auto storage = Engine::MakeObject<PurseStorage>("_CRC", "", true, true);
    storage->Data()->m_Gold = 40;
    storage->Save();
    // Taken after 40 was saved, so the loop can show that a refused text changes neither the value
    // in memory nor the file.
    const auto before = ReadSaveFile("_CRC.dat");
    auto sync = Engine::MakeObject<DataStorageSyncObject>(storage, record);
    // In order: broken syntax, an array, a bare string, and an object whose member has the wrong
    // type. The last one shows that being a JSON object is not enough.
    for (const std::string bad : {"{broken", "[1, 2]", "\"text\"", R"({"Gold": "many"})"})
    {
        SCOPED_TRACE(bad);
        // Without clearing, the message of an earlier pass would satisfy the check of a later one.
        log().Clear();
        sync->LoadData(bad);
        EXPECT_EQ(storage->Data()->m_Gold, 40);
        EXPECT_TRUE(log().ContainsFragment("the local data is kept"));
        EXPECT_EQ(ReadSaveFile("_CRC.dat"), before);
    }

    sync->LoadData(R"({"Gold": 99})");
    EXPECT_EQ(storage->Data()->m_Gold, 99);
    storage->Dispose();
    // A new storage under the same id has only the file to read from, so 99 shows that the loaded
    // value was saved and not just held in memory.
    auto restarted = Engine::MakeObject<PurseStorage>("_CRC", "", true, true);
    EXPECT_EQ(restarted->Data()->m_Gold, 99);
    restarted->Dispose();
}

TEST_F(CloudSaveSyncTest, AVariableThatRefusesTheCloudTextSaysSo)
{
    const auto flag = MakeVariable<PersistentBoolVariable>(MakeDefinition("prefs"), "music");
    // Set to true so that a refusal which reset the value to false would be noticed.
    flag->SetValue(true, DirtyFlag::Manual);
    auto sync = Engine::MakeObject<PersistentVariableContainerSyncObject>(flag, record);
    sync->LoadData("perhaps");
    EXPECT_TRUE(flag->GetValue());
    EXPECT_TRUE(log().ContainsFragment("The cloud item 'music' does not read; the local value is kept"));
    sync->LoadData("false");
    EXPECT_FALSE(flag->GetValue());
}

TEST_F(CloudSaveSyncTest, TheMetadataRecordStartsEmptyAndItsMapsSurviveARestart)
{
    // Starts at a real time, so the minimum value afterwards shows that a failed lookup overwrites
    // its output.
    Engine::DateTime stamp = At(9);
    EXPECT_FALSE(record->TryGetLocalSaveTimestamp("x", stamp));
    EXPECT_EQ(stamp, Engine::DateTime::MinValue());
    Engine::Ptr<CloudSaveSO::SyncData> sync;
    EXPECT_FALSE(record->TryGetCloudSaveTriggeredTimestamp("x", sync));

    // Both ends are exclusive: in a window from 2 to 4, hours 2 and 4 are outside and hour 3 is
    // inside.
    const CloudSaveSO::SyncData window(At(2), At(4));
    EXPECT_FALSE(window.IsDuringThisSync(At(2)));
    EXPECT_FALSE(window.IsDuringThisSync(At(4)));
    EXPECT_TRUE(window.IsDuringThisSync(At(3)));

    // Clearing a fresh record keeps its maps null but still writes it at once.
    record->ClearData();
    EXPECT_FALSE(record->LocalSavesChanged().has_value());
    EXPECT_FALSE(record->CloudSaveTriggered().has_value());
    EXPECT_TRUE(ContainerText("cloud").has_value());

    // No time is passed here, so the stamp comes from the clock, still at hour 1. The call below
    // is given both its start and its end.
    record->TrySetLocalSaveTimestamp("_CRC");
    record->TrySetCloudSaveTriggeredTimestamp("_CRC", At(1), At(2));
    // After the new run the variable is built again from the same definition and name, so the
    // times checked below come from stored text and not from the old record.
    NextRun();
    const auto again = MakeVariable<CloudSaveVariable>(MakeDefinition("cloud"), "meta")->GetValue();
    Engine::DateTime stored;
    ASSERT_TRUE(again->TryGetLocalSaveTimestamp("_CRC", stored));
    EXPECT_EQ(stored, At(1));
    ASSERT_TRUE(again->TryGetCloudSaveTriggeredTimestamp("_CRC", sync));
    EXPECT_EQ(sync->SyncCompleted().Value(), At(2));
}

} // namespace CloudSaveSyncTests
