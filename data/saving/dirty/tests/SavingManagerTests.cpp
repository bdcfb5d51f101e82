/*
 * Drives the saving manager through a test game root whose frames, pauses and quit the tests
 * trigger by hand, and checks when storages get written. Each test builds storages over a scripted
 * provider, marks them dirty, lets time or an application event pass, then compares the provider's
 * save count and the storage's dirty state. Building a storage is enough to put it in the
 * manager's list, which also creates the manager when none exists. The manager and the wallet's
 * creation switch are process-wide, so a test must not leave either in a state that the next one
 * would trip over.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/DataModule.h"
#include "data/saving/dirty/AJsonSaveObjectDirty.h"
#include "data/saving/dirty/JsonDataStorageDirty.h"
#include "data/saving/dirty/SavingManager.h"
#include "data/testing/SaveTestSupport.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

namespace Vesk::Saving::Dirty::SavingManagerTests
{
namespace
{

using Core::GlobalManager::AGame;
using Engine::LogLevel;
using Serialization::JsonDescription;
using Testing::BACKGROUND_TIMEOUT;
using Testing::ScriptedProvider;

// A save object with one number. With the switch below on, it marks itself dirty while its
// defaults are being written, which is before its storage has finished being built.
class Wallet final : public AJsonSaveObjectDirty
{
public:
    int m_Gold = 0;
    // Static because the storage creates its wallet itself: a test has no instance to configure
    // before the defaults are written.
    static inline bool MarkWhileCreated = false;

    void WriteDefaults() override
    {
        m_Gold = 0;
        if (MarkWhileCreated)
            SetDirty(DirtyFlag::OnEndOfFrame);
    }

    static void DescribeJson(JsonDescription<Wallet>& json) { json.Member("Gold", &Wallet::m_Gold); }
};

// Republishes the inherited wait, so that a test can block until a background save is over.
class WalletStorage final : public JsonDataStorageDirty<Wallet>
{
public:
    using JsonDataStorageDirty<Wallet>::JsonDataStorageDirty;
    using ADataStorage::WaitForBackgroundOperation;
};

// Keeps a storage together with the provider that counts its writes. The storage goes away with
// the last reference to it, so the scope of this pair decides how long the manager has it listed.
struct Saved
{
    Engine::Ptr<ScriptedProvider> Provider;
    Engine::Ptr<WalletStorage> Storage;
};

class SavingManagerTest : public Testing::SaveFixture
{
protected:
    void SetUp() override
    {
        Testing::SaveFixture::SetUp();
        // Reset on both sides of a test, because a switch left on would make building any wallet
        // storage throw.
        Wallet::MarkWhileCreated = false;
    }
    void TearDown() override
    {
        Wallet::MarkWhileCreated = false;
        Testing::SaveFixture::TearDown();
    }

    // The frame stepped here is part of the start: storages still pending from an earlier manager
    // can be written during it.
    void StartGame()
    {
        root = CreateGame();
        Step();
    }

    // A storage whose writes and disposal are entered in `journal` under its identifier.
    Saved MakeWallet(const std::string& id)
    {
        // The provider has to exist first, since the storage is constructed with it; the storage
        // is filled in on the next line.
        Saved saved{Engine::MakeObject<ScriptedProvider>(), nullptr};
        saved.Storage = Engine::MakeObject<WalletStorage>(id, saved.Provider, "");
        // The identifier is captured by copy because the parameter is a reference that ends with
        // this call. The fixture is captured by pointer, so a storage must not outlive it; the
        // tests hold theirs in locals.
        saved.Storage->AddOnDisposed(
            ADataStorage::DisposedListener([this, id](ADataStorage*) { journal.push_back("disposed " + id); }));
        return saved;
    }

    Engine::Ptr<GameTests::TestGame> root;
    std::vector<std::string> journal;
};

// One row of the urgency table: the marks to make, in order, and the save totals expected at two
// moments.
struct Marking
{
    const char* name;
    std::vector<DirtyFlag> flags;
    float timeScale;
    int writtenAfterOneFrame;
    // A running total rather than an increase: a storage written in the first frame and left alone
    // afterwards has 1 in both columns.
    int writtenAfterTwoSeconds;
};

// The first two rows make the same two marks in opposite order and both expect a write in the
// first frame: a later, less urgent mark does not postpone an earlier one.
TEST_F(SavingManagerTest, EachUrgencyIsWrittenAtItsTime)
{
    StartGame();
    const std::vector<Marking> markings = {
        {"within a second, then end of frame", {DirtyFlag::WithinOneSecond, DirtyFlag::OnEndOfFrame}, 1.0f, 1, 1},
        {"end of frame, then within a second", {DirtyFlag::OnEndOfFrame, DirtyFlag::WithinOneSecond}, 1.0f, 1, 1},
        {"within a second", {DirtyFlag::WithinOneSecond}, 1.0f, 0, 1},
        {"within a second of real time while game time stands still", {DirtyFlag::WithinOneSecond}, 0.0f, 0, 1},
        {"on pause", {DirtyFlag::OnApplicationPause}, 1.0f, 0, 0},
        {"manual", {DirtyFlag::Manual}, 1.0f, 0, 0},
        {"immediate", {DirtyFlag::Immediate}, 1.0f, 1, 1},
    };
    int index = 0;
    for (const Marking& marking : markings)
    {
        SCOPED_TRACE(marking.name);
        // At scale 0 game time does not advance, so the row using it passes only if the second is
        // measured in real time.
        Engine::Time::SetTimeScale(marking.timeScale);
        const Saved wallet = MakeWallet("wallet" + std::to_string(index++));
        for (const DirtyFlag flag : marking.flags)
            wallet.Storage->SetDirty(flag);
        Step();
        EXPECT_EQ(wallet.Provider->Saves(), marking.writtenAfterOneFrame);
        StepSeconds(2.0);
        EXPECT_EQ(wallet.Provider->Saves(), marking.writtenAfterTwoSeconds);
        // The table has no column for this: a total of 0 means that the mark is still outstanding,
        // a total of 1 that the write cleared it.
        EXPECT_EQ(wallet.Storage->IsDirty(), marking.writtenAfterTwoSeconds == 0);
        wallet.Storage->Dispose();
    }
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(SavingManagerTest, AnImmediateMarkWritesDuringTheCall)
{
    StartGame();
    const Saved wallet = MakeWallet("wallet");
    wallet.Storage->SetDirty(DirtyFlag::WithinOneSecond);
    // The storage already has a one-second wait running. The immediate write has to cancel it, or
    // the two seconds stepped below would bring the total to 2.
    wallet.Storage->SetDirty(DirtyFlag::Immediate);
    EXPECT_EQ(wallet.Provider->Saves(), 1);
    EXPECT_FALSE(wallet.Storage->IsDirty());
    EXPECT_EQ(wallet.Storage->CurrentSavingTime(), SavingTime::None);
    StepSeconds(2.0);
    EXPECT_EQ(wallet.Provider->Saves(), 1);
}

// Marks are made in the reverse of registration order, so the expected journal can only come from
// the order of registration.
TEST_F(SavingManagerTest, APauseWritesEveryPendingStorageOnceInRegistrationOrder)
{
    StartGame();
    const Saved first = MakeWallet("first");
    const Saved manual = MakeWallet("manual");
    const Saved third = MakeWallet("third");
    for (const Saved* saved : {&first, &manual, &third})
        saved->Storage->AddOnSaved(
            ADataStorage::SavedListener([this, saved] { journal.push_back("saved " + saved->Storage->SaveID()); }));
    third.Storage->SetDirty(DirtyFlag::WithinOneSecond);
    manual.Storage->SetDirty(DirtyFlag::Manual);
    first.Storage->SetDirty(DirtyFlag::OnApplicationPause);
    // A manual mark makes the storage dirty without giving it a saving time. The pause goes by
    // saving time, which is why this storage stays unwritten and dirty.
    EXPECT_EQ(manual.Storage->CurrentSavingTime(), SavingTime::None);

    root->SimulatePause(true);
    root->SimulatePause(false);
    // The second pause finds nothing pending, and the two seconds after it show that the third
    // storage's timer went with its write. Either one left over would add a journal entry.
    root->SimulatePause(true);
    StepSeconds(2.0);
    EXPECT_EQ(journal, (std::vector<std::string>{"saved first", "saved third"}));
    EXPECT_EQ(manual.Provider->Saves(), 0);
    EXPECT_TRUE(manual.Storage->IsDirty());
    EXPECT_FALSE(third.Storage->IsDirty());
}

TEST_F(SavingManagerTest, QuitWritesThePendingStoragesAndDisposesAllLastFirstEvenWhenOneFails)
{
    StartGame();
    const Saved first = MakeWallet("first");
    const Saved failing = MakeWallet("failing");
    const Saved clean = MakeWallet("clean");
    const Saved last = MakeWallet("last");
    int removals = 0;
    // Counts removal notices rather than removed storages; the difference shows in the total
    // below.
    SavingManager::Instance()->AddOnDataStorageRemoved(
        SavingManager::StorageListener([&](IDataStorageDirty*) { ++removals; }));
    first.Storage->SetDirty(DirtyFlag::OnApplicationPause);
    failing.Storage->SetDirty(DirtyFlag::OnEndOfFrame);
    // Set after the mark and before the quit, so the failure happens inside the quit's own
    // writing, between the storages registered before and after it.
    failing.Provider->SetFailWrites(true);
    last.Storage->SetDirty(DirtyFlag::WithinOneSecond);

    root->SimulateQuit();
    EXPECT_EQ(first.Provider->Saves(), 1);
    EXPECT_EQ(last.Provider->Saves(), 1);
    EXPECT_EQ(clean.Provider->Saves(), 0);
    EXPECT_TRUE(WasLogged(LogLevel::Exception, "Could not write 'scripted.dat': scripted failure"));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"disposed last", "disposed clean", "disposed failing", "disposed first"}));
    // Each of the four storages is announced twice: once when the manager takes it off its list,
    // and once when its disposal asks for removal again, which raises the event even though it is
    // no longer listed. 4 x 2 = 8.
    EXPECT_EQ(removals, 8);
    EXPECT_TRUE(SavingManager::Instance()->DataStorages().empty());
}

// A save that finishes may clear the dirty state only if nothing was marked after its content was
// taken. The first pass, without a change, shows that the state is otherwise cleared.
TEST_F(SavingManagerTest, AChangeDuringABackgroundSaveIsNotMarkedCleanUnwritten)
{
    StartGame();
    for (const bool changeDuringSave : {false, true})
    {
        SCOPED_TRACE(changeDuringSave ? "changed during the save" : "unchanged");
        const Saved wallet = MakeWallet(changeDuringSave ? "changed" : "unchanged");
        wallet.Storage->Data()->m_Gold = 1;
        wallet.Storage->SetDirty(DirtyFlag::OnApplicationPause);
        wallet.Provider->HoldWrites();
        ASSERT_TRUE(wallet.Storage->SaveAsync({}));
        // Waiting until the write is held fixes the order: the content with Gold 1 is already on
        // its way, so the change below comes too late for it.
        ASSERT_TRUE(wallet.Provider->WaitUntilWriteHeld());
        if (changeDuringSave)
        {
            // The background save works on the same object from another thread, so the value and
            // its mark are changed together under the object's lock.
            std::lock_guard lock(wallet.Storage->Data()->SyncRoot());
            wallet.Storage->Data()->m_Gold = 2;
            wallet.Storage->SetDirty(DirtyFlag::OnApplicationPause);
        }
        wallet.Provider->Release();
        ASSERT_TRUE(wallet.Storage->WaitForBackgroundOperation(BACKGROUND_TIMEOUT));
        Step();
        EXPECT_EQ(wallet.Provider->Stored(), R"({"Gold":1})");
        EXPECT_EQ(wallet.Storage->IsDirty(), changeDuringSave);
        EXPECT_EQ(wallet.Storage->CurrentSavingTime(),
                  changeDuringSave ? SavingTime::ApplicationPaused : SavingTime::None);
        root->SimulatePause(true);
        // With a change, the mark that survived makes the pause write Gold 2. Without one nothing
        // is pending, and the stored text stays as the background save left it.
        EXPECT_EQ(wallet.Provider->Stored(), changeDuringSave ? R"({"Gold":2})" : R"({"Gold":1})");
        EXPECT_FALSE(wallet.Storage->IsDirty());
        wallet.Storage->Dispose();
    }
}

// The other thread is joined at once, so the marks never overlap: what varies is which thread
// marks first, not contention between them.
TEST_F(SavingManagerTest, EveryMarkIsCountedWhicheverThreadMakesIt)
{
    for (const bool mainThreadFirst : {true, false})
    {
        SCOPED_TRACE(mainThreadFirst ? "the main thread marks first" : "another thread marks first");
        const auto saveObject = Engine::MakeObject<Wallet>();
        const auto markElsewhere = [&saveObject] {
            std::thread([&saveObject] {
                saveObject->SetDirty(DirtyFlag::Manual);
                saveObject->SetDirty(DirtyFlag::NoChange);
                saveObject->SetDirty(DirtyFlag::OnApplicationPause);
            }).join();
        };
        if (!mainThreadFirst)
            markElsewhere();
        saveObject->SetDirty(DirtyFlag::Manual);
        saveObject->SetDirty(DirtyFlag::Manual);
        if (mainThreadFirst)
            markElsewhere();
        // Two marks from the main thread and two from the other give 4. The flag ends at the more
        // urgent value in both passes, also when the main thread's manual marks come last.
        EXPECT_EQ(saveObject->DirtyMarks(), 4u) << "NoChange is no mark";
        EXPECT_EQ(saveObject->DirtyFlagValue(), DirtyFlag::OnApplicationPause);
    }
}

TEST_F(SavingManagerTest, AFailingEndOfFrameWriteReachesTheFrameDriverAndTheOthersAreStillWritten)
{
    StartGame();
    const Saved failing = MakeWallet("failing");
    const Saved other = MakeWallet("other");
    failing.Provider->SetFailWrites(true);
    failing.Storage->SetDirty(DirtyFlag::OnEndOfFrame);
    other.Storage->SetDirty(DirtyFlag::OnEndOfFrame);
    Step();
    EXPECT_EQ(other.Provider->Saves(), 1);
    EXPECT_TRUE(WasLogged(LogLevel::Exception, "scripted failure"));
    EXPECT_TRUE(failing.Storage->IsDirty());

    // The failed write left the storage pending, so the pause tries it again without a new mark.
    // The failed attempt is not counted, hence a total of 1.
    failing.Provider->SetFailWrites(false);
    root->SimulatePause(true);
    EXPECT_EQ(failing.Provider->Saves(), 1);
    EXPECT_FALSE(failing.Storage->IsDirty());
}

// The error must leave the constructor without a half-built storage staying in the manager's list,
// where a later pause or quit would reach it.
TEST_F(SavingManagerTest, ASaveObjectMarkingItselfWhileItsStorageIsCreatedFailsTheCreation)
{
    StartGame();
    Wallet::MarkWhileCreated = true;
    try
    {
        MakeWallet("wallet");
        ADD_FAILURE() << "no error";
    }
    catch (const Engine::InvalidOperationException& error)
    {
        EXPECT_STREQ(error.what(), DIRTY_BEFORE_INITIALIZED);
    }
    EXPECT_TRUE(SavingManager::Instance()->DataStorages().empty());
}

TEST_F(SavingManagerTest, AFlagOutsideTheEnumerationIsRefused)
{
    StartGame();
    const Saved wallet = MakeWallet("wallet");
    // The value has to lie outside the enumeration; if the enumeration ever grows to include it,
    // pick another one here.
    EXPECT_THROW(wallet.Storage->SetDirty(static_cast<DirtyFlag>(9)), Engine::ArgumentOutOfRangeException);
}

// Building the storage creates the manager while there is no root to register with.
TEST_F(SavingManagerTest, AManagerMadeBeforeTheRootRunsItsSavesOnceTheRootExists)
{
    const Saved wallet = MakeWallet("wallet");
    EXPECT_EQ(SavingManager::Instance()->DataStorages().size(), 1u);
    StartGame();
    // Asking for the instance also registers it when a root exists, so this holds at the latest
    // once the argument has been evaluated.
    EXPECT_TRUE(AGame::IsServiceRegisteredWith<SavingManager>(SavingManager::Instance()));
    wallet.Storage->SetDirty(DirtyFlag::OnEndOfFrame);
    Step();
    EXPECT_EQ(wallet.Provider->Saves(), 1);
}

TEST_F(SavingManagerTest, AStorageDroppedWithoutDisposalLeavesTheManager)
{
    StartGame();
    {
        const Saved wallet = MakeWallet("wallet");
        wallet.Storage->SetDirty(DirtyFlag::OnEndOfFrame);
        wallet.Storage->SetDirty(DirtyFlag::WithinOneSecond);
    }
    // The storage died at the end of the block with marks outstanding. The frames and the pause
    // that follow go through the manager's lists, where a pointer left behind would be used after
    // its object is gone.
    EXPECT_TRUE(SavingManager::Instance()->DataStorages().empty());
    StepSeconds(2.0);
    root->SimulatePause(true);
}

TEST_F(SavingManagerTest, ASoftRebootMakesTheManagerAnew)
{
    StartGame();
    Engine::RebootRegistry reboots;
    Vesk::Data::RegisterDataModule(Engine::TypeRegistry::Global(), reboots);
    // Holding the old manager keeps its address occupied, so the new one cannot be given the same
    // address and compare equal.
    const Engine::Ptr<SavingManager> before = SavingManager::Instance();
    // Runs just the manager's own reset. The label must match the one the data module registers,
    // or nothing is reset and the checks below fail.
    for (const Engine::RebootEntry& entry : reboots.Entries())
        if (entry.Label() == "SavingManager._instance")
            entry.Action();
    EXPECT_FALSE(AGame::IsServiceRegisteredWith<SavingManager>(before));
    const Engine::Ptr<SavingManager> after = SavingManager::Instance();
    EXPECT_NE(after, before);
    EXPECT_TRUE(AGame::IsServiceRegisteredWith<SavingManager>(after));
}

TEST_F(SavingManagerTest, StoragesKeptAcrossASoftRebootAreFollowedByTheNewManager)
{
    StartGame();
    const Saved pending = MakeWallet("pending");
    const Saved later = MakeWallet("later");
    pending.Storage->SetDirty(DirtyFlag::WithinOneSecond);
    later.Storage->SetDirty(DirtyFlag::Manual);

    // The soft reboot: the root goes, the saving manager is made anew, a new root boots.
    Engine::DestroyImmediate(root->gameObject());
    // Drops the fixture's reference to the destroyed root, so that the manager is cleared and the
    // next root started with no trace of the old one here.
    root.reset();
    SavingManager::ClearInstance();
    StartGame();
    EXPECT_EQ(pending.Provider->Saves(), 1) << "what the manager that is gone had pending is written";
    EXPECT_EQ(later.Provider->Saves(), 0) << "a manual mark waits for its owner";
    // The new manager takes over the storages in their old registration order, which also decides
    // the order of disposal at the quit below.
    EXPECT_EQ(SavingManager::Instance()->DataStorages(),
              (std::vector<IDataStorageDirty*>{pending.Storage.get(), later.Storage.get()}));

    later.Storage->SetDirty(DirtyFlag::OnEndOfFrame);
    Step();
    EXPECT_EQ(later.Provider->Saves(), 1);
    pending.Storage->SetDirty(DirtyFlag::OnApplicationPause);
    // The first storage goes from 1 to 2 saves because it was marked again; the other was already
    // written at the end of the frame and is merely disposed.
    root->SimulateQuit();
    EXPECT_EQ(pending.Provider->Saves(), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"disposed later", "disposed pending"}));
}

// The old root is still running here. The mark has to reach a manager registered with that root,
// or the frame would end without a write.
TEST_F(SavingManagerTest, AChangeMadeAfterTheManagerWasMadeAnewIsWrittenBeforeAnyNewRoot)
{
    StartGame();
    const Saved wallet = MakeWallet("wallet");
    SavingManager::ClearInstance();
    wallet.Storage->SetDirty(DirtyFlag::OnEndOfFrame);
    Step();
    EXPECT_EQ(wallet.Provider->Saves(), 1);
}

// Uses its own registries and no fixture, so it needs no game and leaves the global type registry
// alone.
TEST(SavingManagerRegistrationTest, TheManagerIsNamedWithItsFrameHandlersButNotMadeFromData)
{
    Engine::TypeRegistry types;
    Engine::RebootRegistry reboots;
    Vesk::Data::RegisterDataModule(types, reboots);

    const Engine::TypeInfo* info = types.Find("Vesk.Saving.Dirty.SavingManager");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info, types.Find<SavingManager>());
    using namespace Core::GlobalManager;
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_TRUE((types.IsAssignableFrom<IOnEndOfFrameHandler, SavingManager>()));
    EXPECT_TRUE((types.IsAssignableFrom<IApplicationPauseHandler, SavingManager>()));
    EXPECT_TRUE((types.IsAssignableFrom<IApplicationQuitHandler, SavingManager>()));
    EXPECT_TRUE((types.IsAssignableFrom<IUpdateHandler, SavingManager>()));
    // The process has one manager: data naming it never makes a second one.
    Engine::Ptr<Core::GlobalManager::IUpdateHandler> made;
    std::string error;
    EXPECT_FALSE(types.TryCreate("Vesk.Saving.Dirty.SavingManager", made, error));
    EXPECT_EQ(made, nullptr);
    // Problems about other types are let through: this test answers only for those that mention
    // the manager.
    for (const std::string& problem : types.Validate())
        EXPECT_EQ(problem.find("SavingManager"), std::string::npos) << problem;
}

} // namespace
} // namespace Vesk::Saving::Dirty::SavingManagerTests
