/*
 * Runs data container storages from variable to stored text and back, comparing the result with
 * exact JSON. Most tests go through a definition and the fixture's container files; those that
 * must control the moment a load runs build a storage directly over a scripted provider. Values
 * set with the Manual flag stay pending until something saves, which lets a test choose when
 * writing happens. Background operations are first waited for and then followed by Step, since
 * items are bound on the main thread. Loops that reuse one container name dispose the shared
 * storages first, so that each case reads its own file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/saving/datacontainers/DataContainerDefinition.h"
#include "data/saving/datacontainers/DataContainerStorage.h"
#include "data/saving/datacontainers/DataContainerStorageSO.h"
#include "data/serialization/JsonSerializer.h"
#include "data/saving/dirty/SavingManager.h"
#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/persistent/PersistentDateTimeVariable.h"
#include "data/variables/persistent/PersistentListVariables.h"
#include "data/variables/persistent/PersistentStringVariable.h"
#include "data/variables/persistent/PersistentStructVariables.h"
#include "platform/time/DateTime.h"

namespace Vesk::Saving::DataContainers::DataContainerTests
{
namespace
{

using namespace DataStructures::Variables::PersistentVariables;
using Dirty::DirtyFlag;
using Engine::Json;
using Engine::LogLevel;

// A storage over a scripted provider that says when a caller is about to wait for its background load.
class HeldStorage final : public DataContainerStorage
{
public:
    HeldStorage(Engine::Ptr<Testing::ScriptedProvider> provider, std::function<void()> waitingForLoad)
        : DataContainerStorage("held", provider, "", false), _waitingForLoad(std::move(waitingForLoad))
    {
    }

protected:
    // Runs just before the caller blocks, which is the last point where a test can let a held read
    // go on; releasing it after the wait would be too late.
    void OnWaitingForBackgroundLoad() const override { _waitingForLoad(); }

private:
    std::function<void()> _waitingForLoad;
};

// A storage over a scripted provider that runs a hook at the end of each load, on the loading thread.
class HookedLoadStorage final : public DataContainerStorage
{
public:
    HookedLoadStorage(Engine::Ptr<Testing::ScriptedProvider> provider, std::function<void()> loaded)
        : DataContainerStorage("hooked", provider, "", false), _loaded(std::move(loaded))
    {
    }

protected:
    // The base runs first, so the hook sees a load whose own closing work is done while the
    // background operation has not ended yet.
    void OnLoaded() override
    {
        DataContainerStorage::OnLoaded();
        _loaded();
    }

private:
    std::function<void()> _loaded;
};

class DataContainerTest : public Testing::DataContainerFixture
{
protected:
    // The container file of "box", as the given text before encryption.
    void StoreBox(std::string_view plainText) { WriteContainer("box", plainText); }
};

// Checks the file twice: as exact text for two scalars, then as parsed JSON for variables whose
// text itself needs escaping.
TEST_F(DataContainerTest, TheFileHoldsOneStringPerVariableUnderD)
{
    const auto definition = MakeDefinition("box");
    const auto count = MakeVariable<PersistentIntVariable>(definition, "a");
    const auto flag = MakeVariable<PersistentBoolVariable>(definition, "b");
    count->SetValue(12, DirtyFlag::Manual);
    flag->SetValue(true, DirtyFlag::Manual);
    definition->ContainerStorage()->Save();
    EXPECT_EQ(ContainerText("box"), R"({"D":{"a":"12","b":"true"}})");
    EXPECT_EQ(ReadSaveFile("box.dat")->find("\"D\""), std::string::npos) << "the file is encrypted";

    const auto name = MakeVariable<PersistentStringVariable>(definition, "name");
    const auto when = MakeVariable<PersistentDateTimeVariable>(definition, "when");
    const auto scores = MakeVariable<PersistentIntListVariable>(definition, "scores");
    name->SetValue("say \"hi\"", DirtyFlag::Manual);
    when->SetValue(Engine::DateTime(2024, 3, 5, 14, 7, 9), DirtyFlag::Manual);
    // The list is changed through the object GetValue returns and not through SetValue, so the
    // variable is marked dirty by a separate call before the save.
    scores->GetValue()->SetList(std::vector<int32_t>{1, 2, 3});
    scores->SetDirty(DirtyFlag::Manual);
    definition->ContainerStorage()->Save();

    // Parsing removes one level of escaping, the one of the container file. What is left is the
    // variable's own text, so the string item still has its quotes and backslashes.
    const Json items = ContainerJson("box")["D"];
    EXPECT_EQ(items["name"], R"("say \"hi\"")") << "a string's text is an escaped JSON literal";
    EXPECT_EQ(items["when"], "03/05/2024 14:07:09");
    EXPECT_EQ(items["scores"], R"({"L":[1,2,3]})");
}

// Only "a" and "fresh" have variables here. "old" and "gone" must come through untouched, "a"
// changes from 1 to 2 in its middle place, and "fresh" is added at the end. The second pass shows
// that saving again from the state the first save left gives the same text.
TEST_F(DataContainerTest, ItemsOfVariablesNotLoadedSurviveEverySaveInTheirPlace)
{
    StoreBox(R"({"D":{"old":"7","a":"1","gone":"{\"L\":[9]}"}})");
    const auto definition = MakeDefinition("box");
    const auto a = MakeVariable<PersistentIntVariable>(definition, "a");
    const auto fresh = MakeVariable<PersistentIntVariable>(definition, "fresh");
    a->SetValue(2, DirtyFlag::Manual);
    fresh->SetValue(3, DirtyFlag::Manual);
    for (int save = 0; save < 2; ++save)
    {
        definition->ContainerStorage()->Save();
        EXPECT_EQ(ContainerText("box"), R"({"D":{"old":"7","a":"2","gone":"{\"L\":[9]}","fresh":"3"}})");
    }
}

// A variable can be marked dirty before its stored text was read, when its memory still holds a
// default. Saving that default would replace "10" or the list [4,5], so each case expects the file
// to be exactly as stored.
TEST_F(DataContainerTest, NothingIsWrittenOverStoredItemsThatWereNotRead)
{
    const std::string stored = R"({"D":{"a":"10","list":"{\"L\":[4,5]}"}})";
    struct Case
    {
        const char* name;
        std::function<void(const Engine::Ptr<DataContainerDefinition>&)> act;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"an unread list variable marked dirty",
         [this](const auto& definition) {
             MakeVariable<PersistentIntListVariable>(definition, "list")->SetDirty(DirtyFlag::Immediate);
         },
         stored},
        {"an unread int marked dirty",
         [this](const auto& definition) {
             MakeVariable<PersistentIntVariable>(definition, "a")->SetDirty(DirtyFlag::Immediate);
         },
         stored},
        {"a save of a storage that was never read",
         [](const auto& definition) { definition->ContainerStorage()->Save(); }, stored},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        // Definitions of the same path share a storage that outlives a single case. Without this
        // the next case would get the storage of the one before, not one that has yet to read the
        // file stored below.
        DataContainerDefinition::DisposeContainerStorages();
        StoreBox(stored);
        const auto definition = MakeDefinition("box");
        // The Immediate flag writes within the call itself, so the file can be compared straight
        // away, without a Step.
        testCase.act(definition);
        EXPECT_EQ(ContainerText("box"), testCase.expected);
    }
}

// Reading gives the default 5 but must not store it; only the change to 6 puts "count" in the
// file.
TEST_F(DataContainerTest, AFileThatDoesNotExistYetIsCreatedByTheFirstDirtySave)
{
    const auto definition = MakeDefinition("fresh");
    const auto count = MakeVariable<PersistentIntVariable>(definition, "count");
    count->SetDefaultValue(5);
    EXPECT_EQ(count->GetValue(), 5);
    definition->ContainerStorage()->Save();
    Step();
    // Accepts either outcome of the earlier save, no file at all or a file without "count", since
    // just the missing item matters.
    EXPECT_FALSE(ContainerText("fresh").has_value() && ContainerJson("fresh")["D"].contains("count"))
        << "a value read but never changed is not written";
    // This flag defers the write to the end of the frame, so the file is looked at after the Step.
    count->SetValue(6, DirtyFlag::OnEndOfFrame);
    Step();
    EXPECT_EQ(ContainerText("fresh"), R"({"D":{"count":"6"}})");
}

// "x" is left pending through the first definition and "y" is saved at once through the second. As
// both feed one storage, the save that "y" sets off writes "x" too.
TEST_F(DataContainerTest, TwoDefinitionsOfOnePathShareOneStorageAndOneFile)
{
    const auto first = MakeDefinition("shared");
    const auto second = MakeDefinition("shared");
    EXPECT_EQ(first->ContainerStorage(), second->ContainerStorage());
    const auto x = MakeVariable<PersistentIntVariable>(first, "x");
    x->SetValue(1, DirtyFlag::Manual);
    const auto y = MakeVariable<PersistentIntVariable>(second, "y");
    y->SetValue(2, DirtyFlag::Immediate);
    EXPECT_EQ(ContainerText("shared"), R"({"D":{"x":"1","y":"2"}})");
}

TEST_F(DataContainerTest, AVariableRegisteredBeforeTheLoadIsBoundByIt)
{
    StoreBox(R"({"D":{"a":"10"}})");
    const auto definition = MakeDefinition("box");
    const auto a = MakeVariable<PersistentIntVariable>(definition, "a");
    // Marking the variable dirty registers it with the storage without reading the file, and
    // clearing the flag again leaves nothing to save. That gives a registered variable with no
    // item, the state the load has to deal with.
    a->SetDirty(DirtyFlag::Manual);
    a->ClearDirty();
    ASSERT_TRUE(a->IsRegisteredInStorage());
    EXPECT_EQ(a->ItemSO(), nullptr) << "not read yet";
    definition->RequestSavedData();
    ASSERT_NE(a->ItemSO(), nullptr);
    EXPECT_EQ(a->ItemSO()->Data(), "10");
    EXPECT_EQ(a->GetValue(), 10);
}

// Covers three refusals: the same variable again gives a warning, another variable with the
// identifier "a" gives an error, and an empty identifier throws. The couple list keeps its single
// entry for the first variable.
TEST_F(DataContainerTest, DuplicateRegistrationsAreRefusedAndTheFirstStays)
{
    const auto definition = MakeDefinition("box");
    const auto storage = definition->ContainerStorage();
    const auto first = MakeVariable<PersistentIntVariable>(definition, "a");
    first->GetValue();
    const auto twin = MakeVariable<PersistentIntVariable>(definition, "a");
    twin->GetValue();
    EXPECT_FALSE(storage->AddPersistentDataContainer(first));
    EXPECT_TRUE(WasLogged(LogLevel::Warning, "Trying to add container which was already added. ID:a"));
    EXPECT_TRUE(WasLogged(LogLevel::Error, "Trying to add different container with the same ID 'a'"));
    ASSERT_EQ(storage->PersistentDataCouples().size(), 1u);
    EXPECT_EQ(storage->PersistentDataCouples()[0].Container.lock(), first);
    EXPECT_THROW(storage->AddPersistentDataContainer(MakeVariable<PersistentIntVariable>(definition, "")),
                 Engine::ArgumentException);
}

// The storage holds variables weakly, so a variable can go away while its couple remains. Each of
// the two saves logs it once and leaves the couple in place. Registering "other" logs it a third
// time and removes it, so the couple count is still 1 and the last save adds no message.
TEST_F(DataContainerTest, AVariableThatIsGoneIsLoggedAtEachSaveAndDroppedAtTheNextRegistration)
{
    const auto definition = MakeDefinition("box");
    const auto storage = definition->ContainerStorage();
    auto lost = MakeVariable<PersistentIntVariable>(definition, "lost");
    lost->SetValue(4, DirtyFlag::Manual);
    storage->Save();
    // Lets go of the test's own reference after the text "4" was saved, so the item exists when
    // the variable is gone.
    lost.reset();
    const auto countDeadLogs = [this] {
        int count = 0;
        for (const std::string& message : Logged(LogLevel::Error))
            count += message.find("Reference to container 'lost' is null") != std::string::npos ? 1 : 0;
        return count;
    };
    storage->Save();
    storage->Save();
    EXPECT_EQ(countDeadLogs(), 2);
    EXPECT_EQ(storage->PersistentDataCouples().size(), 1u);
    MakeVariable<PersistentIntVariable>(definition, "other")->GetValue();
    EXPECT_EQ(countDeadLogs(), 3);
    EXPECT_EQ(storage->PersistentDataCouples().size(), 1u);
    storage->Save();
    EXPECT_EQ(countDeadLogs(), 3);
    EXPECT_EQ(ContainerJson("box")["D"]["lost"], "4") << "its item stays";
}

// The two texts place the repeat next to the first "a" and after "b". Both must load as a=2, b=3
// and be written back with one "a" at its first place, so once b becomes 4 the file is the same
// for both.
TEST_F(DataContainerTest, RepeatedItemNamesAreReadAsRepeatsAndTheLaterTextWins)
{
    for (const char* stored : {R"({"D":{"a":"1","a":"2","b":"3"}})", R"({"D":{"a":"1","b":"3","a":"2"}})"})
    {
        SCOPED_TRACE(stored);
        DataContainerDefinition::DisposeContainerStorages();
        log().Clear();
        StoreBox(stored);
        const auto definition = MakeDefinition("box");
        const auto a = MakeVariable<PersistentIntVariable>(definition, "a");
        const auto b = MakeVariable<PersistentIntVariable>(definition, "b");
        EXPECT_EQ(a->GetValue(), 2);
        EXPECT_EQ(b->GetValue(), 3);
        EXPECT_TRUE(WasLogged(LogLevel::Warning, "The item 'a' appears more than once"));
        b->SetValue(4, DirtyFlag::Immediate);
        EXPECT_EQ(ContainerText("box"), R"({"D":{"a":"2","b":"4"}})");
    }
}

TEST_F(DataContainerTest, UnreadableFilesAndItemsLoseNothingThatCanBeRead)
{
    struct Case
    {
        const char* name;
        const char* stored;
        int expectedA;
        const char* logged;
    };
    // The number 12 is kept as the text "12" and still reads as an int, while null gives no text
    // and falls back to the default. An array under "D" and a text that stops early fail to
    // deserialize, which also ends in the default.
    const std::vector<Case> cases = {
        {"an item that is a number", R"({"D":{"a":12}})", 12, "holds no string"},
        {"an item that is null", R"({"D":{"a":null}})", 7, nullptr},
        {"other top-level members", R"({"X":1,"D":{"a":"3"}})", 3, nullptr},
        {"D that is no object", R"({"D":[1]})", 7, "Failed to deserialize"},
        {"not JSON", "{\"D\":", 7, "Failed to deserialize"},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        DataContainerDefinition::DisposeContainerStorages();
        log().Clear();
        StoreBox(testCase.stored);
        const auto definition = MakeDefinition("box");
        const auto a = MakeVariable<PersistentIntVariable>(definition, "a");
        // 7 differs from the stored 12 and 3, so a result of 7 can only mean that no stored value
        // was used.
        a->SetDefaultValue(7);
        EXPECT_EQ(a->GetValue(), testCase.expectedA);
        if (testCase.logged != nullptr)
        {
            // The kept number is logged as a warning and a failed read as an error; taking either
            // level lets one table serve both.
            EXPECT_TRUE(WasLogged(LogLevel::Warning, testCase.logged) || WasLogged(LogLevel::Error, testCase.logged));
        }
    }
}

// The text stops right after the name "b", so "a" is complete and "b" has no value. "a" is kept as
// 12, "b" is lost, and the next save writes "a" together with the new "c".
TEST_F(DataContainerTest, ACutOffFileKeepsTheItemsReadBeforeTheCutAndTheNextSaveWritesThem)
{
    StoreBox(R"({"D":{"a":"12","b":)");
    // The raw bytes are taken before anything is loaded or saved, to show at the end that the
    // backup file holds the cut-off file unchanged.
    const std::optional<std::string> stored = ReadSaveFile("box.dat");
    const auto definition = MakeDefinition("box");
    const auto a = MakeVariable<PersistentIntVariable>(definition, "a");
    const auto c = MakeVariable<PersistentIntVariable>(definition, "c");
    EXPECT_EQ(a->GetValue(), 12);
    EXPECT_TRUE(WasLogged(LogLevel::Error, "Failed to deserialize following JSON string when loading 'box'"));
    c->SetValue(7, DirtyFlag::Immediate);
    EXPECT_EQ(ContainerText("box"), R"({"D":{"a":"12","c":"7"}})");
    EXPECT_EQ(ReadSaveFile("box.bkp"), stored);
}

// Two hundred steps pass without a file appearing, so the write that follows can only come from
// the quit.
TEST_F(DataContainerTest, QuittingWritesEveryPendingValueAlsoAManualOne)
{
    const auto definition = MakeDefinition("box");
    const auto a = MakeVariable<PersistentIntVariable>(definition, "a");
    a->SetValue(9, DirtyFlag::Manual);
    Step(200);
    EXPECT_FALSE(ContainerText("box").has_value());
    root->SimulateQuit();
    EXPECT_EQ(ContainerText("box"), R"({"D":{"a":"9"}})");
}

// Disables two definitions that differ in their unload mode. The one set to DoNotUnload gives back
// the same storage afterwards; the other writes its pending 1, disposes its storage and hands out
// a new one when asked again.
TEST_F(DataContainerTest, DisablingADefinitionWritesAndLetsGoOfItsStorageOnlyWhenNotReferenced)
{
    const auto kept = MakeDefinition("kept");
    kept->SetUnloadMode(DataContainerDefinitionUnloadMode::DoNotUnload);
    const auto keptStorage = kept->ContainerStorage();
    const auto dropped = MakeDefinition("dropped");
    // Holding this pointer keeps the disposed storage in existence, so it can still be asked for
    // its state, and a new storage cannot take its address and make the last comparison
    // misleading.
    const auto droppedStorage = dropped->ContainerStorage();
    const auto a = MakeVariable<PersistentIntVariable>(dropped, "a");
    a->SetValue(1, DirtyFlag::Manual);
    kept->OnDisable();
    dropped->OnDisable();
    EXPECT_FALSE(kept->IsEnabled());
    EXPECT_EQ(kept->ContainerStorage(), keptStorage);
    EXPECT_TRUE(droppedStorage->IsDisposed());
    EXPECT_EQ(ContainerText("dropped"), R"({"D":{"a":"1"}})");
    EXPECT_NE(dropped->ContainerStorage(), droppedStorage);
}

TEST_F(DataContainerTest, AStorageDisposedAtQuitIsReplacedAndOneKeptOverARebootRejoinsTheSavingManager)
{
    const auto definition = MakeDefinition("box");
    const auto first = definition->ContainerStorage();
    const auto a = MakeVariable<PersistentIntVariable>(definition, "a");
    a->SetValue(1, DirtyFlag::WithinOneSecond);

    // A soft reboot makes a new saving manager and ends the asset's play mode.
    Dirty::SavingManager::ClearInstance();
    definition->SetUnloadMode(DataContainerDefinitionUnloadMode::DoNotUnload);
    definition->OnDisable();
    definition->OnEnable();
    // Enabling the definition alone writes nothing. The ContainerStorage call on the next line is
    // what makes the storage rejoin, and with it the pending 1 reaches the file.
    EXPECT_FALSE(ContainerText("box").has_value());
    EXPECT_EQ(definition->ContainerStorage(), first) << "the file is not read again";
    EXPECT_EQ(ContainerText("box"), R"({"D":{"a":"1"}})") << "what was pending is written when it rejoins";
    const auto& followed = Dirty::SavingManager::Instance()->DataStorages();
    EXPECT_NE(std::find(followed.begin(), followed.end(), first.get()), followed.end());

    first->Dispose();
    EXPECT_NE(definition->ContainerStorage(), first);
}

// The file and both dirty flags are looked at only after the operation has ended and a Step has
// run, as SaveAsync returns before the work is done.
TEST_F(DataContainerTest, ABackgroundSaveWritesThePendingTexts)
{
    const auto definition = MakeDefinition("box");
    const auto a = MakeVariable<PersistentIntVariable>(definition, "a");
    a->SetValue(5, DirtyFlag::Manual);
    const auto storage = definition->ContainerStorage();
    ASSERT_TRUE(storage->SaveAsync());
    ASSERT_TRUE(storage->WaitForBackgroundOperation(Testing::BACKGROUND_TIMEOUT));
    Step();
    EXPECT_EQ(ContainerText("box"), R"({"D":{"a":"5"}})");
    EXPECT_FALSE(a->IsDirty());
    EXPECT_FALSE(storage->IsDirty());
}

TEST_F(DataContainerTest, ABackgroundLoadBindsTheItemsOnTheMainThread)
{
    StoreBox(R"({"D":{"a":"10"}})");
    const auto definition = MakeDefinition("box");
    const auto storage = definition->ContainerStorage();
    const auto a = MakeVariable<PersistentIntVariable>(definition, "a");
    // As in the test of a load on request, this pair registers "a" unread and clean, so the
    // background load is what gives it an item.
    a->SetDirty(DirtyFlag::Manual);
    a->ClearDirty();
    ASSERT_TRUE(storage->LoadAsync());
    ASSERT_TRUE(storage->WaitForBackgroundOperation(Testing::BACKGROUND_TIMEOUT));
    Step();
    ASSERT_NE(a->ItemSO(), nullptr);
    EXPECT_EQ(a->GetValue(), 10);
}

// Two promises make the order fixed: `loaded` tells the test that the worker reached the end of
// the load, and `release` lets it finish. In between, the main thread steps three times and must
// not bind, because a variable bound that early could ask for a save while the load still occupies
// the storage.
TEST_F(DataContainerTest, ABackgroundLoadBindsItsItemsOnlyOnceTheNextOperationIsAccepted)
{
    const auto provider = Engine::MakeObject<Testing::ScriptedProvider>(std::string(R"({"D":{"a":"10"}})"));
    std::promise<void> loaded;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> loads = 0;
    // The background load holds its worker after binding was asked for, before the operation ends.
    const auto storage = Engine::MakeObject<HookedLoadStorage>(provider, [&] {
        // Only the first load takes part in the handshake; setting the promise a second time would
        // throw.
        if (loads++ > 0)
            return;
        loaded.set_value();
        // The wait has a time limit, so the worker gets free even when the test ends early and
        // does not release it.
        released.wait_for(Testing::BACKGROUND_TIMEOUT);
    });
    const auto a = Engine::MakeObject<PersistentIntVariable>();
    a->SetSaveID("a");
    ASSERT_TRUE(storage->AddPersistentDataContainer(a));
    ASSERT_TRUE(storage->LoadAsync());
    ASSERT_EQ(loaded.get_future().wait_for(Testing::BACKGROUND_TIMEOUT), std::future_status::ready);
    Step(3);
    EXPECT_EQ(a->ItemSO(), nullptr) << "bound while the load still runs";

    release.set_value();
    ASSERT_TRUE(storage->WaitForBackgroundOperation(Testing::BACKGROUND_TIMEOUT));
    Step();
    ASSERT_NE(a->ItemSO(), nullptr);
    EXPECT_EQ(a->GetValue(), 10);
    a->SetValue(11, DirtyFlag::Manual);
    // Saving right after the binding must be accepted, not turned away because of the load, and it
    // carries the new 11 into the provider.
    EXPECT_TRUE(storage->SaveAsync());
    ASSERT_TRUE(storage->WaitForBackgroundOperation(Testing::BACKGROUND_TIMEOUT));
    Step();
    EXPECT_EQ(provider->Stored(), R"({"D":{"a":"11"}})");
    storage->Dispose();
}

// "a" exists only in the stored text and "b" only in memory, so the expected text needs both
// sources. An export or save that did not wait for the load would miss "a", and one that dropped
// pending values would miss "b".
TEST_F(DataContainerTest, AnExportAndABackgroundSaveDuringABackgroundLoadTakeThePendingTextsIntoTheLoadedItems)
{
    const std::string expected = R"({"D":{"a":"10","b":"3"}})";
    struct Case
    {
        const char* Name;
        std::function<void(HeldStorage&, const Testing::ScriptedProvider&)> Act;
    };
    const std::vector<Case> cases = {
        {"export", [&](HeldStorage& storage,
                       const Testing::ScriptedProvider&) { EXPECT_EQ(storage.ExternalSaveData(), expected); }},
        {"background save",
         [&](HeldStorage& storage, const Testing::ScriptedProvider& provider) {
             ASSERT_TRUE(storage.SaveAsync());
             ASSERT_TRUE(storage.WaitForBackgroundOperation(Testing::BACKGROUND_TIMEOUT));
             EXPECT_EQ(provider.Stored(), expected);
         }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Name);
        const auto provider = Engine::MakeObject<Testing::ScriptedProvider>(std::string(R"({"D":{"a":"10"}})"));
        int waits = 0;
        // The read is released from inside the wait hook. This proves that the caller did wait,
        // and it avoids a standstill in which the caller waits for a load that is itself held.
        const auto storage = Engine::MakeObject<HeldStorage>(provider, [&] {
            ++waits;
            provider->Release();
        });
        const auto b = Engine::MakeObject<PersistentIntVariable>();
        b->SetSaveID("b");
        ASSERT_TRUE(storage->AddPersistentDataContainer(b));
        b->SetValue(3, DirtyFlag::Manual);
        provider->HoldReads();
        ASSERT_TRUE(storage->LoadAsync());
        // Makes sure the load is really in the middle of its read before the case acts; otherwise
        // it might not have started yet.
        ASSERT_TRUE(provider->WaitUntilReadHeld());
        test.Act(*storage, *provider);
        // Frees the read also when the case returned without waiting, so the background load can
        // end and the count below reports the mistake.
        provider->Release();
        EXPECT_EQ(waits, 1);
        // The file was read once, by the background load.
        const std::vector<std::string> journal = provider->Journal();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "load"), 1);
        ASSERT_TRUE(storage->WaitForBackgroundOperation(Testing::BACKGROUND_TIMEOUT));
        Step();
        storage->Dispose();
    }
}

// Serializing straight to text and building a JSON object first are two routes to the same file,
// so their results must match for every list.
TEST_F(DataContainerTest, TheItemsAreWrittenAsTheTextOfTheirJsonObject)
{
    using Items = std::vector<std::pair<std::string, std::optional<std::string>>>;
    struct Case
    {
        const char* Name;
        Items List;
        const char* Text;
    };
    // A null Text means that only the agreement of the two routes is checked, as in the case with
    // quotes, a control character, a tab in an identifier and a malformed UTF-8 sequence. The
    // repeated "a" goes from 1 to 3 but keeps its place before "b".
    const std::vector<Case> cases = {
        {"none", {}, R"({"D":{}})"},
        {"texts to escape and none",
         {{"a", "{\"Value\":1}"}, {"b", std::nullopt}, {"tab\tkey", "caf\xC3\xA9 \x01"}, {"bad", "\xC3\x28"}},
         nullptr},
        {"a repeated identifier: one member, at its first place, with its last text",
         {{"a", "1"}, {"b", "2"}, {"a", "3"}},
         R"({"D":{"a":"3","b":"2"}})"},
    };
    const auto serializer = AJsonDataStorage::GlobalJsonSerializer();
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Name);
        DataContainerStorageSO container;
        for (const auto& [itemID, data] : test.List)
            container.ItemSOs().push_back(Engine::MakeObject<DataContainerStorageItemSO>(itemID, data));
        // Each list also gets a null entry, which no expected text shows: the writer has to skip
        // it, even when it is the only entry.
        container.ItemSOs().push_back(nullptr);
        const std::string text = serializer->Serialize(container);
        EXPECT_EQ(text, Engine::ToJsonText(serializer->ToJson(container)));
        if (test.Text != nullptr)
        {
            EXPECT_EQ(text, test.Text);
        }
    }
}

// After the load finds no data, the item list is new and empty while "a" may still point at its
// item from the old list. Storing 5 in that old item would leave it out of the file, so the save
// has to give "a" an item in the new list.
TEST_F(DataContainerTest, AVariableBoundBeforeABackgroundLoadThatFoundNoFileIsWrittenIntoTheNewItems)
{
    const auto provider = Engine::MakeObject<Testing::ScriptedProvider>(std::string(R"({"D":{"a":"1"}})"));
    // Built with true as the last argument, this storage has an item for "a" as soon as it is
    // registered, without a load being asked for. The storages built with false above stay unread
    // until LoadAsync.
    const auto storage = Engine::MakeObject<DataContainerStorage>("rebound", provider, "", true);
    const auto a = Engine::MakeObject<PersistentIntVariable>();
    a->SetSaveID("a");
    ASSERT_TRUE(storage->AddPersistentDataContainer(a));
    ASSERT_NE(a->ItemSO(), nullptr);
    provider->DeleteData();
    ASSERT_TRUE(storage->LoadAsync());
    ASSERT_TRUE(storage->WaitForBackgroundOperation(Testing::BACKGROUND_TIMEOUT));
    // Before the load binds its items on the main thread, a registration finds the new, empty list.
    const auto b = Engine::MakeObject<PersistentIntVariable>();
    b->SetSaveID("b");
    ASSERT_TRUE(storage->AddPersistentDataContainer(b));
    a->SetValue(5, DirtyFlag::Manual);
    ASSERT_TRUE(storage->Save());
    // "b" is registered but was not given a value, so it is absent from the text.
    EXPECT_EQ(provider->Stored(), R"({"D":{"a":"5"}})");
    Step();
    storage->Dispose();
}

} // namespace
} // namespace Vesk::Saving::DataContainers::DataContainerTests
