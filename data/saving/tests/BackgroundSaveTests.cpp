/*
 * Checks saves and loads that run on a worker thread: how many run at a time, on which thread each
 * callback arrives, when the save object's lock is taken, and what failure, disposal and a load
 * queue do. `ScriptedProvider` can hold a read or write, so a test acts while the operation is
 * surely under way and then releases it. `WaitForBackgroundOperation` waits for the worker's
 * share, and `Step` then runs what is due on the main thread. Most checks depend on that order:
 * hold, start, act, release, wait, step.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/saving/JsonDataStorage.h"
#include "data/saving/LoadingUtility.h"
#include "data/testing/SaveTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

namespace Vesk::Saving::BackgroundSaveTests
{
namespace
{

using Serialization::JsonDescription;
using Testing::BACKGROUND_TIMEOUT;
using Testing::ScriptedProvider;

// The default of 10 coins differs from the stored 77 and 5, so a value tells whether it came from
// the defaults or from a load.
class Progress final : public ASaveObject
{
public:
    int m_Coins = 0;
    // Set by `OnLoaded`, so it names the thread that carried out the latest load.
    std::thread::id LoadedOn;

    void WriteDefaults() override { m_Coins = 10; }
    void OnLoaded() override { LoadedOn = std::this_thread::get_id(); }

    static void DescribeJson(JsonDescription<Progress>& json) { json.Member("Coins", &Progress::m_Coins); }
};

// Makes the base's wait for background work callable from tests and adds two hooks, at the points
// where timing matters: just before a caller waits and just after a write.
class ProgressStorage final : public JsonDataStorage<Progress>
{
public:
    using JsonDataStorage<Progress>::JsonDataStorage;
    using ADataStorage::WaitForBackgroundOperation;

    // Told when a caller is about to wait for a background load.
    void SetWaitingForLoad(std::function<void()> hook) { _waitingForLoad = std::move(hook); }
    // Told after each write, on the writing thread.
    void SetWritten(std::function<void()> hook) { _written = std::move(hook); }

protected:
    void OnWaitingForBackgroundLoad() const override
    {
        if (_waitingForLoad)
            _waitingForLoad();
    }
    void OnDataWritten(uint64_t tag) override
    {
        // The base handles the write first, so a hook that blocks leaves the text stored and the
        // operation still open.
        JsonDataStorage<Progress>::OnDataWritten(tag);
        if (_written)
            _written();
    }

private:
    // Read by the thread that is about to wait, here the main thread, so a test may set it while a
    // load is held.
    std::function<void()> _waitingForLoad;
    // Called on the writing thread without a lock, so it has to be set before the save starts.
    std::function<void()> _written;
};

class BackgroundSaveTest : public Testing::SaveFixture
{
protected:
    void SetUp() override
    {
        Testing::SaveFixture::SetUp();
        // Callbacks reach the main thread through the game's root object, so each test begins with
        // one.
        CreateGame();
        Step();
    }

    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(BackgroundSaveTest, OneBackgroundOperationRunsAtATimeAndItsSaveIsAnnouncedOnTheMainThread)
{
    const auto provider = Engine::MakeObject<ScriptedProvider>();
    const auto storage = Engine::MakeObject<ProgressStorage>("progress", provider, "");
    std::vector<std::string> events;
    storage->AddOnSaved(ADataStorage::SavedListener([&] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        events.emplace_back("saved");
    }));
    // The write stops inside the provider, which keeps the operation open for the refused calls
    // below.
    provider->HoldWrites();
    storage->Data()->m_Coins = 42;
    ASSERT_TRUE(storage->SaveAsync([&](const Engine::Ptr<ISavableObject>& saveObject) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        // The completion is given the storage's own data object, not another one.
        EXPECT_EQ(saveObject, Engine::Ptr<ISavableObject>(storage->Data()));
        events.emplace_back("completed");
    }));
    ASSERT_TRUE(provider->WaitUntilWriteHeld());

    // One running save blocks both kinds of operation, and each refusal logs its own warning.
    EXPECT_FALSE(storage->SaveAsync({}));
    EXPECT_FALSE(storage->LoadAsync({}));
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning,
                          "(progress) Calling SaveAsync while another async save is running! "
                          "- Returning false without action"));
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning,
                          "(progress) Calling LoadAsync while another async load is running! "
                          "- Returning false without action"));

    provider->Release();
    ASSERT_TRUE(storage->WaitForBackgroundOperation(BACKGROUND_TIMEOUT));
    EXPECT_EQ(provider->Stored(), R"({"Coins":42})");
    EXPECT_TRUE(events.empty()); // both wait for the main thread's next update
    Step();
    // The general listeners hear of the save before the completion of this one call does.
    EXPECT_EQ(events, (std::vector<std::string>{"saved", "completed"}));

    EXPECT_TRUE(storage->SaveAsync({}));
    ASSERT_TRUE(storage->WaitForBackgroundOperation(BACKGROUND_TIMEOUT));
    Step();
    // The held save and this one: the refused call wrote nothing.
    EXPECT_EQ(provider->Saves(), 2);
}

TEST_F(BackgroundSaveTest, TheMainThreadHearsOfABackgroundWriteOnlyOnceTheNextOperationIsAccepted)
{
    const auto provider = Engine::MakeObject<ScriptedProvider>();
    const auto storage = Engine::MakeObject<ProgressStorage>("progress", provider, "");
    std::promise<void> written;
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    std::atomic<int> writes = 0;
    // The first write holds its worker after the text is stored, before the operation ends.
    storage->SetWritten([&] {
        // `writes++` yields 0 for the first write, which goes on to block; later writes return
        // here.
        if (writes++ > 0)
            return;
        written.set_value();
        // The wait is bounded, so the worker goes on even if the release does not come.
        released.wait_for(BACKGROUND_TIMEOUT);
    });
    // Told of the first write, the main thread starts the next save at once.
    std::vector<bool> acceptedWhenSaved;
    storage->AddOnSaved(ADataStorage::SavedListener([&] {
        // Starts one further save and no more: at the second announcement the vector is no longer
        // empty, so the saves end at two.
        if (acceptedWhenSaved.empty())
            acceptedWhenSaved.push_back(storage->SaveAsync({}));
    }));
    ASSERT_TRUE(storage->SaveAsync({}));
    ASSERT_EQ(written.get_future().wait_for(BACKGROUND_TIMEOUT), std::future_status::ready);
    // Three updates pass with the text stored and the operation still open. An announcement now
    // would come too early, because the save started by the listener would be refused.
    Step(3);
    EXPECT_TRUE(acceptedWhenSaved.empty());

    release.set_value();
    ASSERT_TRUE(storage->WaitForBackgroundOperation(BACKGROUND_TIMEOUT));
    Step();
    EXPECT_EQ(acceptedWhenSaved, std::vector<bool>{true});
    // Waits for the save that the listener started, not for the first one.
    ASSERT_TRUE(storage->WaitForBackgroundOperation(BACKGROUND_TIMEOUT));
    Step();
    EXPECT_EQ(provider->Saves(), 2);
    EXPECT_FALSE(WasLogged(Engine::LogLevel::Warning, "Calling SaveAsync while another async save is running!"));
}

TEST_F(BackgroundSaveTest, AChangeFromTheMainThreadTakesTheObjectsLockOnlyWhileABackgroundOperationUsesIt)
{
    const auto provider = Engine::MakeObject<ScriptedProvider>();
    const auto storage = Engine::MakeObject<ProgressStorage>("progress", provider, "");
    Progress& progress = *storage->Data();
    // Changes the coins; answers whether that ran under the object's lock, as another thread finds it.
    const auto changeLocked = [&progress](int coins) {
        bool locked = false;
        progress.ChangeFromMainThread([&] {
            // Another thread has to try the lock: a thread that tries a mutex it already holds
            // learns nothing from the answer. `try_to_lock` returns at once, so the main thread's
            // `get()` cannot end in a deadlock.
            locked = std::async(std::launch::async, [&progress] {
                         std::unique_lock lock(progress.SyncRoot(), std::try_to_lock);
                         return !lock.owns_lock();
                     }).get();
            progress.m_Coins = coins;
        });
        return locked;
    };
    EXPECT_FALSE(changeLocked(1));

    provider->HoldWrites();
    ASSERT_TRUE(storage->SaveAsync({}));
    ASSERT_TRUE(provider->WaitUntilWriteHeld());
    // The held write already has its text, so setting 2 now changes the object but not what is
    // being stored.
    EXPECT_TRUE(changeLocked(2)) << "while a background save runs";
    provider->Release();
    ASSERT_TRUE(storage->WaitForBackgroundOperation(BACKGROUND_TIMEOUT));
    EXPECT_FALSE(changeLocked(3)) << "once it is over";
    Step();
    // Neither 2 nor 3 was saved: the text was made while the coins were 1.
    EXPECT_EQ(provider->Stored(), R"({"Coins":1})");

    // A save that a load's completion starts on the load's thread is counted before the load lets go.
    provider->HoldWrites();
    // Reads are not held, so the load runs through, and its completion starts a save from the
    // worker. That save is the one stopped in the provider.
    ASSERT_TRUE(storage->LoadAsync([&storage](const Engine::Ptr<ISavableObject>&) { storage->SaveAsync({}); }));
    ASSERT_TRUE(provider->WaitUntilWriteHeld());
    EXPECT_TRUE(changeLocked(4)) << "while the chained save runs";
    provider->Release();
    ASSERT_TRUE(storage->WaitForBackgroundOperation(BACKGROUND_TIMEOUT));
    EXPECT_FALSE(changeLocked(5));
    Step();
    // The load replaced 3 with the stored 1, and the chained save had made its text from that 1
    // before the coins were changed to 4.
    EXPECT_EQ(provider->Stored(), R"({"Coins":1})") << "the load read what the first save stored";
    // `progress` still refers to the storage's data after the load, so this save stores the 5 set
    // through it.
    EXPECT_TRUE(storage->Save());
    EXPECT_EQ(provider->Stored(), R"({"Coins":5})");
}

TEST_F(BackgroundSaveTest, ABackgroundLoadCompletesOnItsOwnThread)
{
    const auto provider = Engine::MakeObject<ScriptedProvider>(std::string(R"({"Coins":77})"));
    // With `false` the storage does not load when it is made, so the coins are 10 although 77 is
    // stored.
    const auto storage = Engine::MakeObject<ProgressStorage>("progress", provider, "", false);
    EXPECT_EQ(storage->Data()->m_Coins, 10);
    std::promise<std::thread::id> completed;
    // A load's completion is called on the worker, unlike a save's, so its result comes back
    // through a promise and needs no `Step`.
    ASSERT_TRUE(storage->LoadAsync(
        [&](const Engine::Ptr<ISavableObject>&) { completed.set_value(std::this_thread::get_id()); }));
    std::future<std::thread::id> completion = completed.get_future();
    ASSERT_EQ(completion.wait_for(BACKGROUND_TIMEOUT), std::future_status::ready);
    const std::thread::id worker = completion.get();
    ASSERT_TRUE(storage->WaitForBackgroundOperation(BACKGROUND_TIMEOUT));
    EXPECT_NE(worker, mainThread);
    // `OnLoaded` ran on the same worker as the completion.
    EXPECT_EQ(storage->Data()->LoadedOn, worker);
    EXPECT_EQ(storage->Data()->m_Coins, 77);
    EXPECT_TRUE(storage->IsLoaded());
    Step();
}

TEST_F(BackgroundSaveTest, WhatTheCompletionOfABackgroundOperationHoldsIsReleasedOnTheMainThread)
{
    // The main thread may then use a save object without a reference while its weak reference shows it alive.
    class Held
    {
    public:
        explicit Held(std::promise<std::thread::id>& released) : _released(released) {}
        // A copy would run the destructor a second time, and a promise throws when its value is
        // set twice.
        Held(const Held&) = delete;
        Held& operator=(const Held&) = delete;
        // Reports which thread dropped the last reference.
        ~Held() { _released.set_value(std::this_thread::get_id()); }

    private:
        std::promise<std::thread::id>& _released;
    };
    const auto provider = Engine::MakeObject<ScriptedProvider>(std::string(R"({"Coins":77})"));
    const auto storage = Engine::MakeObject<ProgressStorage>("progress", provider, "", false);
    std::promise<std::thread::id> released;
    std::future<std::thread::id> release = released.get_future();
    auto held = std::make_shared<Held>(released);
    ASSERT_TRUE(storage->LoadAsync([held](const Engine::Ptr<ISavableObject>&) {}));
    // Leaves the completion's capture as the sole owner, so the destructor runs where that
    // function is released.
    held.reset();
    ASSERT_TRUE(storage->WaitForBackgroundOperation(BACKGROUND_TIMEOUT));
    // The worker has finished by now; this update gives the main thread its turn to let go of the
    // completion.
    Step();
    ASSERT_EQ(release.wait_for(BACKGROUND_TIMEOUT), std::future_status::ready);
    EXPECT_EQ(release.get(), mainThread);
}

TEST_F(BackgroundSaveTest, AFailingBackgroundSaveIsLoggedAndTheNextOneIsAccepted)
{
    const auto provider = Engine::MakeObject<ScriptedProvider>();
    const auto storage = Engine::MakeObject<ProgressStorage>("progress", provider, "");
    provider->SetFailWrites(true);
    int completions = 0;
    ASSERT_TRUE(storage->SaveAsync([&](const Engine::Ptr<ISavableObject>&) { ++completions; }));
    ASSERT_TRUE(storage->WaitForBackgroundOperation(BACKGROUND_TIMEOUT));
    Step();
    EXPECT_TRUE(
        WasLogged(Engine::LogLevel::Error, "(progress) Background operation failed: IOException: Could not write"));
    // The completion is called after a failed save too, so its call alone does not mean that
    // anything was stored.
    EXPECT_EQ(completions, 1);

    provider->SetFailWrites(false);
    ASSERT_TRUE(storage->SaveAsync({}));
    ASSERT_TRUE(storage->WaitForBackgroundOperation(BACKGROUND_TIMEOUT));
    Step();
    // The failed write is not counted, so the one save is the second attempt.
    EXPECT_EQ(provider->Saves(), 1);
}

TEST_F(BackgroundSaveTest, DisposingWaitsForTheBackgroundWorkAndAStorageWithoutOwnerCannotStartOne)
{
    const auto provider = Engine::MakeObject<ScriptedProvider>();
    const auto storage = Engine::MakeObject<ProgressStorage>("progress", provider, "");
    provider->HoldWrites();
    ASSERT_TRUE(storage->SaveAsync({}));
    ASSERT_TRUE(provider->WaitUntilWriteHeld());
    // `Dispose` blocks the main thread until the held write ends, so the release has to come from
    // another thread, or both would wait for ever.
    std::thread releaser([&] { provider->Release(); });
    storage->Dispose(); // the held write finishes before the provider goes
    releaser.join();
    EXPECT_EQ(provider->Saves(), 1);
    EXPECT_TRUE(provider->Disposed());
    // Nothing is left to wait for after `Dispose`, so this has to succeed.
    ASSERT_TRUE(storage->WaitForBackgroundOperation(BACKGROUND_TIMEOUT));
    Step();

    // Lives on the stack without an owning pointer, so there is no reference that a worker could
    // hold, and the start throws.
    ProgressStorage unowned("unowned", Engine::MakeObject<ScriptedProvider>(), "");
    EXPECT_THROW(unowned.SaveAsync({}), std::bad_weak_ptr);
    EXPECT_TRUE(unowned.Save()); // the refused start left nothing running
}

// Each case calls the storage while a load is held in its read. The call must wait for that load,
// then work on the loaded 77 coins and not on the default 10.
TEST_F(BackgroundSaveTest, ASaveAnExportAndAnImportDuringABackgroundLoadWaitForIt)
{
    struct Case
    {
        const char* Name;
        std::function<void(ProgressStorage&)> Act;
        std::optional<std::string> Stored;
        int Coins;
    };
    const std::vector<Case> cases = {
        // Not waiting would write the defaults over the stored text.
        {"save", [](ProgressStorage& storage) { EXPECT_TRUE(storage.Save()); }, R"({"Coins":77})", 77},
        // Not waiting would hand out the defaults.
        {"export", [](ProgressStorage& storage) { EXPECT_EQ(storage.ExternalSaveData(), R"({"Coins":77})"); },
         R"({"Coins":77})", 77},
        // Not waiting would let the load overwrite what was imported.
        {"import", [](ProgressStorage& storage) { EXPECT_TRUE(storage.ExternalLoadData(R"({"Coins":5})")); },
         R"({"Coins":77})", 5},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.Name);
        const auto provider = Engine::MakeObject<ScriptedProvider>(std::string(R"({"Coins":77})"));
        const auto storage = Engine::MakeObject<ProgressStorage>("progress", provider, "", false);
        provider->HoldReads();
        ASSERT_TRUE(storage->LoadAsync({}));
        ASSERT_TRUE(provider->WaitUntilReadHeld());
        int waits = 0;
        // The held load goes on only once the caller has decided to wait for it.
        storage->SetWaitingForLoad([&] {
            ++waits;
            provider->Release();
        });
        test.Act(*storage);
        // Lets the load end even when the call did not wait, so a failure shows up as `waits`
        // being 0 and not as a hang.
        provider->Release();
        EXPECT_EQ(waits, 1);
        ASSERT_TRUE(storage->WaitForBackgroundOperation(BACKGROUND_TIMEOUT));
        EXPECT_EQ(provider->Stored(), test.Stored);
        // The import changes the data in memory alone: its case ends with 5 coins beside a stored
        // 77.
        EXPECT_EQ(storage->Data()->m_Coins, test.Coins);
        Step();
    }
}

TEST_F(BackgroundSaveTest, QueuedLoadsRunOneAfterAnotherAndAMissingFileGetsItsDefaultsWritten)
{
    const auto storedProvider = Engine::MakeObject<ScriptedProvider>(std::string(R"({"Coins":5})"));
    const auto missingProvider = Engine::MakeObject<ScriptedProvider>();
    const auto stored = Engine::MakeObject<ProgressStorage>("stored", storedProvider, "", false);
    const auto missing = Engine::MakeObject<ProgressStorage>("missing", missingProvider, "", false);
    // Stops the default save of the second storage, so the test can see that the queue has moved
    // on to it.
    missingProvider->HoldWrites();
    std::mutex mutex;
    std::vector<std::string> finished;
    std::promise<void> storedFinished;
    const Engine::Ptr<JsonDataStorage<Progress>> storedBase = stored;
    const Engine::Ptr<JsonDataStorage<Progress>> missingBase = missing;
    // The provider of the second storage has an empty journal at this point, so its load has not
    // begun while the first is finishing.
    LoadingUtility::Load(storedBase, [&] {
        // The second load waits for this one.
        EXPECT_EQ(missingProvider->Journal(), std::vector<std::string>{});
        // The two callbacks can run on different threads, so the list is guarded.
        std::lock_guard lock(mutex);
        finished.emplace_back("stored");
        storedFinished.set_value();
    });
    LoadingUtility::Load(missingBase, [&] {
        std::lock_guard lock(mutex);
        finished.emplace_back("missing");
    });
    ASSERT_EQ(storedFinished.get_future().wait_for(BACKGROUND_TIMEOUT), std::future_status::ready);
    ASSERT_TRUE(missingProvider->WaitUntilWriteHeld()); // the defaults of the missing file are being written
    missingProvider->Release();
    ASSERT_TRUE(missing->WaitForBackgroundOperation(BACKGROUND_TIMEOUT));
    ASSERT_TRUE(stored->WaitForBackgroundOperation(BACKGROUND_TIMEOUT));
    Step(); // the default save completes on the main thread
    EXPECT_EQ(finished, (std::vector<std::string>{"stored", "missing"}));
    EXPECT_EQ(stored->Data()->m_Coins, 5);
    // Nothing was stored for this one, so the load ends with `WriteDefaults`' 10 coins being
    // saved.
    EXPECT_EQ(missingProvider->Stored(), R"({"Coins":10})");
    EXPECT_EQ(LoadingUtility::NumProcessesRunning(), 0);
}

TEST_F(BackgroundSaveTest, ALoadQueueWhoseDefaultSaveEndsWithoutARootGoesOnWithTheNextRoot)
{
    const auto provider = Engine::MakeObject<ScriptedProvider>();
    const auto storage = Engine::MakeObject<ProgressStorage>("progress", provider, "", false);
    // Takes away the game made in `SetUp`, so the save has no root object to hand its completion
    // to.
    Engine::DestroyImmediate(game->gameObject());
    game.reset();
    // Empty until the queue's callback runs, so it tells both whether that happened and on which
    // thread.
    std::optional<std::thread::id> finishedOn;
    const Engine::Ptr<JsonDataStorage<Progress>> base = storage;
    LoadingUtility::Load(base, [&] { finishedOn = std::this_thread::get_id(); });
    // The write itself needs no game: the defaults are stored although nobody can be told yet.
    ASSERT_TRUE(storage->WaitForBackgroundOperation(BACKGROUND_TIMEOUT));
    EXPECT_EQ(provider->Stored(), R"({"Coins":10})");
    // The save's completion waits for a main thread to run on, and the queue for it.
    EXPECT_FALSE(finishedOn.has_value());
    // The load still counts as running, because its callback waits for the save's completion.
    EXPECT_EQ(LoadingUtility::NumProcessesRunning(), 1);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "[AGame] CallOnMainThread without a root object"));

    // The waiting completion goes to the next root object, and its update finishes the queue on
    // the main thread.
    CreateGame("NextGame");
    Step();
    EXPECT_EQ(finishedOn, mainThread);
    EXPECT_EQ(LoadingUtility::NumProcessesRunning(), 0);
}

} // namespace
} // namespace Vesk::Saving::BackgroundSaveTests
