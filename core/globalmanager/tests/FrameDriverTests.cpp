/*
 * Checks the order and the rules of one game frame as driven by AGame: update handlers, then
 * callables queued from other threads, then end-of-frame handlers and one-shot callbacks. The
 * fixture creates a root before a test body runs; the test then registers handlers or callables,
 * moves time on with Step and compares the shared Journal, a counter or the log with what it
 * expects. Journal order is therefore call order, and a missing label means a handler was not
 * visited. The later tests cover the root's life: replacement, destruction, quitting, the loaded
 * promise and service lookup.
 */
#include <stdexcept>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/globalmanager/AEndOfFrameHandler.h"
#include "core/globalmanager/SignalExtensions.h"
#include "core/globalmanager/WaitForService.h"
#include "core/testing/GameTestSupport.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/SceneManager.h"

using namespace Vesk::Core::GlobalManager;
using GameTests::GameFixture;
using GameTests::Journal;
using GameTests::TestGame;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{

/// An update handler that journals, optionally throws, and can run an action during its update.
class UpdateRecorder : public Engine::Object, public IUpdateHandler
{
public:
    explicit UpdateRecorder(std::string label, bool throws = false) : _label(std::move(label)), _throws(throws) {}

    void OnUpdate() override
    {
        // The label goes in before the action and the throw, so a handler that fails or removes
        // itself still shows up in the journal.
        Journal().push_back(_label);
        if (Action)
            Action();
        if (_throws)
            throw std::runtime_error(_label + " failed");
    }

    // Runs on every update while set. A handler that captures itself here must do so weakly, or it
    // would own itself and never be freed.
    std::function<void()> Action;

private:
    std::string _label;
    bool _throws;
};

/// An end-of-frame handler whose switch a test flips.
class EndOfFrameRecorder : public AEndOfFrameHandler
{
public:
    explicit EndOfFrameRecorder(std::string label, bool enabled = true, bool throws = false)
        : _label(std::move(label)), _throws(throws)
    {
        // Just the off state needs a call: handlers built with the default are visited in the
        // tests below without being switched on.
        if (!enabled)
            SetEndOfFrameCallbackEnabled(false);
    }

    void OnEndOfFrame() override
    {
        Journal().push_back(_label);
        if (_throws)
            throw std::runtime_error(_label + " failed");
    }
    void Switch(bool enabled) { SetEndOfFrameCallbackEnabled(enabled); }

private:
    std::string _label;
    bool _throws;
};

/// A service that is both an update handler and an end-of-frame handler.
class UpdateAndEndOfFrameService : public EndOfFrameRecorder, public IUpdateHandler
{
public:
    // Starts switched off, so a registered instance journals "update" alone until a test calls
    // Switch(true).
    UpdateAndEndOfFrameService() : EndOfFrameRecorder("eof", false) {}
    void OnUpdate() override { Journal().push_back("update"); }
};

/// A routine that waits for an update-handler service, then marks itself done.
class Waiter : public Engine::MonoBehaviour
{
public:
    bool done = false;
    Engine::IEnumerator WaitThenMark()
    {
        // The routine stays suspended here until an IUpdateHandler service is found, so done
        // cannot become true earlier.
        co_yield std::make_shared<WaitForService<IUpdateHandler>>();
        done = true;
    }

protected:
    void Start() override { StartCoroutine(WaitThenMark()); }
};

/// An update and end-of-frame service that unregisters itself and then still uses its own members.
class SelfRemovingService : public AEndOfFrameHandler, public IUpdateHandler
{
public:
    void OnUpdate() override
    {
        // The pointer from lock() is a temporary that dies with this statement. It does not keep
        // the object alive for the member writes that follow.
        AGame::RemoveUpdateHandler(std::dynamic_pointer_cast<IUpdateHandler>(weak_from_this().lock()));
        _label = "updated after removal";
        Journal().push_back(_label);
    }
    void OnEndOfFrame() override
    {
        // In the test below the update list has already dropped this object in the same frame, so
        // the writes after this call depend on the running pass still holding it.
        SetEndOfFrameCallbackEnabled(false);
        _label = "ended after switching off";
        Journal().push_back(_label);
    }

private:
    std::string _label;
};

void JournalCallback(const char* text) { Journal().push_back(text); }

class FrameDriverTest : public GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        root = CreateGame();
    }

    // Keeps the root object reachable after its game object is destroyed, so tests can still ask
    // it for IsAlive() or its services.
    Engine::Ptr<TestGame> root;
};

} // namespace

TEST_F(FrameDriverTest, OneFrameRunsUpdatesThenQueuedCallablesThenEndOfFrameHandlersAndCallbacks)
{
    AGame::AddUpdateHandler(Engine::MakeObject<UpdateRecorder>("update 1"));
    AGame::AddUpdateHandler(Engine::MakeObject<UpdateRecorder>("update 2"));
    auto endOfFrame = Engine::MakeObject<EndOfFrameRecorder>("end-of-frame handler");
    root->RegisterEndOfFrameHandler(endOfFrame);
    AGame::AddEOFCallback(AGame::EOFCallback([] { JournalCallback("end-of-frame callback"); }));

    // A second thread is needed to get anything queued: on the main thread CallOnMainThread runs
    // the callable at once.
    std::thread worker([] {
        AGame::CallOnMainThread([] { JournalCallback("queued 1"); });
        AGame::CallOnMainThread([] { JournalCallback("queued 2"); });
    });
    // Joining first guarantees that both callables are in the queue, in order, before the journal
    // is read and the frame starts.
    worker.join();
    EXPECT_THAT(Journal(), IsEmpty()) << "callables from another thread wait for the frame";

    Step(1);

    EXPECT_THAT(Journal(), ElementsAre("update 1", "update 2", "queued 1", "queued 2", "end-of-frame handler",
                                       "end-of-frame callback"));
    // The second frame tells lasting entries from one-shot ones: the three handlers run again, the
    // queued callables and the callback do not.
    Journal().clear();
    Step(1);
    EXPECT_THAT(Journal(), ElementsAre("update 1", "update 2", "end-of-frame handler"));
}

TEST_F(FrameDriverTest, CallOnMainThreadOnTheMainThreadRunsInsideTheCall)
{
    AGame::CallOnMainThread([] { JournalCallback("ran"); });
    // An empty callable is accepted and ignored; the journal below holds just the one entry.
    AGame::CallOnMainThread(nullptr);
    EXPECT_THAT(Journal(), ElementsAre("ran"));
    EXPECT_TRUE(AGame::IsMainThread());

    // Starts as true so that the check fails if the worker never writes its answer.
    bool workerIsMain = true;
    std::thread worker([&] { workerIsMain = AGame::IsMainThread(); });
    worker.join();
    EXPECT_FALSE(workerIsMain);
}

TEST_F(FrameDriverTest, CallablesQueuedWithoutARootOrLeftByADestroyedOneRunInTheNextRootsFirstFrame)
{
    // Queued while the root still exists, but no frame runs before the root is destroyed, so the
    // callable is left over.
    std::thread([] { AGame::CallOnMainThread([] { JournalCallback("left by the root"); }); }).join();
    Engine::DestroyImmediate(root->gameObject());
    root.reset();
    game.reset();
    std::thread([] { AGame::CallOnMainThread([] { JournalCallback("queued without a root"); }); }).join();
    // The main thread needs no root: this one runs inside the call and is the sole entry after the
    // step, while the two queued ones keep waiting.
    AGame::CallOnMainThread([] { JournalCallback("on the main thread"); });
    Step(1);
    EXPECT_THAT(Journal(), ElementsAre("on the main thread"));
    // One error for three calls: the first was queued while a root existed, and the main-thread
    // call had nothing to wait for.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error,
                          "[AGame] CallOnMainThread without a root object - the callback waits for the next one"),
              1);

    Journal().clear();
    root = CreateGame("NextGame");
    Step(1);
    // The queue outlives the root and keeps its order, so the callable left by the old root comes
    // before the one queued without any.
    EXPECT_THAT(Journal(), ElementsAre("left by the root", "queued without a root"));
    Journal().clear();
    Step(1);
    EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(FrameDriverTest, CallablesQueuedFromManyThreadsAllRunInTheNextFrame)
{
    std::atomic<int> ran{0};
    std::vector<std::thread> workers;
    for (int thread = 0; thread < 4; ++thread)
        workers.emplace_back([&ran] {
            for (int call = 0; call < 250; ++call)
                AGame::CallOnMainThread([&ran] { ran.fetch_add(1); });
        });
    for (std::thread& worker : workers)
        worker.join();

    Step(1);
    // 4 threads times 250 calls; a callable lost to a race between the threads would leave the
    // count below 1000.
    EXPECT_EQ(ran.load(), 1000);
}

TEST_F(FrameDriverTest, SameEndOfFrameCallableAddedThreeTimesRunsOnce)
{
    int calls = 0;
    AGame::EOFCallback callback([&calls] { ++calls; });
    AGame::AddEOFCallback(callback);
    // Passing the root explicitly leads to the same holder as the calls without it, so this counts
    // as a duplicate too.
    AGame::AddEOFCallback(callback, root.get());
    AGame::AddEOFCallback(callback);
    EXPECT_TRUE(AGame::ContainsEOFCallback(callback));

    Step(1);
    EXPECT_EQ(calls, 1);
    // Running a callback also takes it out, which is why the next frame leaves the count at 1.
    EXPECT_FALSE(AGame::ContainsEOFCallback(callback));
    Step(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(FrameDriverTest, RemovedEndOfFrameCallableDoesNotRun)
{
    int calls = 0;
    AGame::EOFCallback callback([&calls] { ++calls; });
    // Asking before any callback was added must simply give false.
    EXPECT_FALSE(AGame::RemoveEOFCallback(callback)) << "before the first add";
    AGame::AddEOFCallback(callback);
    EXPECT_TRUE(AGame::RemoveEOFCallback(callback));
    EXPECT_FALSE(AGame::RemoveEOFCallback(callback));

    Step(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(FrameDriverTest, EndOfFrameCallableThatAddsItselfAgainRunsOncePerFrameUntilItStops)
{
    // The handler after the holder shows when the holder switches itself off (its own pass is skipped).
    int calls = 0;
    // The callable has to name the object that stores it, so the object is created empty first and
    // filled afterwards. The capture is weak because a shared one would form a cycle that keeps it
    // alive forever.
    auto callback = std::make_shared<AGame::EOFCallback>();
    *callback = AGame::EOFCallback([&calls, weak = std::weak_ptr<AGame::EOFCallback>(callback)] {
        ++calls;
        // Calls 1 and 2 add the callback for the following frame; call 3 does not, so the count
        // stays at 3.
        if (calls < 3)
            AGame::AddEOFCallback(*weak.lock());
    });
    // Added before the recorder is registered, so that the holder stands ahead of it in the list.
    // In the other order the recorder would not miss a pass.
    AGame::AddEOFCallback(*callback);
    root->RegisterEndOfFrameHandler(Engine::MakeObject<EndOfFrameRecorder>("after holder"));

    for (int frame = 1; frame <= 5; ++frame)
    {
        Step(1);
        Journal().push_back("frame " + std::to_string(frame) + ": " + std::to_string(calls));
    }

    EXPECT_EQ(calls, 3);
    // In frame 3 nothing is added again, the holder leaves the list during the pass and the
    // recorder behind it is passed over. From frame 4 on the recorder is back and the count no
    // longer moves.
    EXPECT_THAT(Journal(), ElementsAre("after holder", "frame 1: 1", "after holder", "frame 2: 2", "frame 3: 3",
                                       "after holder", "frame 4: 3", "after holder", "frame 5: 3"));
}

TEST_F(FrameDriverTest, DispatchOnEOFTwiceFiresTheSignalOnceAtTheEndOfTheFrame)
{
    auto signal = std::make_shared<Engine::Signal<>>();
    int fired = 0;
    signal->AddListener(Engine::Signal<>::Callback([&fired] { ++fired; }));
    Engine::Signal<> member;
    int memberFired = 0;
    member.AddListener(Engine::Signal<>::Callback([&memberFired] { ++memberFired; }));

    // Both forms are covered, a signal held by a shared pointer and a plain one; two dispatches of
    // either make one firing.
    SignalExtensions::DispatchOnEOF(signal);
    SignalExtensions::DispatchOnEOF(signal);
    SignalExtensions::DispatchOnEOF(member);
    SignalExtensions::DispatchOnEOF(member);
    EXPECT_EQ(fired, 0);

    Step(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(memberFired, 1);
    Step(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(FrameDriverTest, UpdateHandlerRemovingItselfMakesTheNextOneMissThatFrame)
{
    auto first = Engine::MakeObject<UpdateRecorder>("first");
    auto second = Engine::MakeObject<UpdateRecorder>("second");
    auto third = Engine::MakeObject<UpdateRecorder>("third");
    // The capture is weak because Action is stored in the very handler it refers to.
    first->Action = [first = Engine::Weak<UpdateRecorder>(first)] { AGame::RemoveUpdateHandler(first.lock()); };
    for (const auto& handler : {first, second, third})
        AGame::AddUpdateHandler(handler);

    Step(2);
    // Frame 1: "first" removes itself at index 0, "second" moves to index 0 and the walk goes on
    // at index 1, which is "third". Frame 2 starts with "second" and "third" and visits both.
    EXPECT_THAT(Journal(), ElementsAre("first", "third", "second", "third"));
}

TEST_F(FrameDriverTest, HandlersHeldOnlyByTheirListsSurviveRemovingThemselves)
{
    {
        auto service = Engine::MakeObject<SelfRemovingService>();
        AGame::AddUpdateHandler(service);
        root->RegisterEndOfFrameHandler(service);
    } // the lists are now the only owners

    Step(2);
    // Two frames give one entry per method, so both removals took effect, and the label written
    // after each removal was still usable.
    EXPECT_THAT(Journal(), ElementsAre("updated after removal", "ended after switching off"));
}

TEST_F(FrameDriverTest, UpdateHandlerAddedDuringThePassRunsInTheSamePass)
{
    auto late = Engine::MakeObject<UpdateRecorder>("late");
    auto adder = Engine::MakeObject<UpdateRecorder>("adder");
    adder->Action = [late] { AGame::AddUpdateHandler(late); };
    AGame::AddUpdateHandler(adder);

    Step(1);
    // The new handler lands behind the one being called, so the same walk reaches it before it
    // ends.
    EXPECT_THAT(Journal(), ElementsAre("adder", "late"));
}

TEST_F(FrameDriverTest, FailingHandlersAndCallablesAreLoggedAndTheRoutineGoesOn)
{
    AGame::AddUpdateHandler(Engine::MakeObject<UpdateRecorder>("update throws", true));
    AGame::AddUpdateHandler(Engine::MakeObject<UpdateRecorder>("update after"));
    root->RegisterEndOfFrameHandler(Engine::MakeObject<EndOfFrameRecorder>("eof throws", true, true));
    root->RegisterEndOfFrameHandler(Engine::MakeObject<EndOfFrameRecorder>("eof after"));
    std::thread worker([] {
        AGame::CallOnMainThread([] { throw std::runtime_error("queued failed"); });
        AGame::CallOnMainThread([] { JournalCallback("queued after"); });
    });
    worker.join();
    AGame::AddEOFCallback(AGame::EOFCallback([] { throw std::runtime_error("callback failed"); }));
    AGame::AddEOFCallback(AGame::EOFCallback([] { JournalCallback("callback after"); }));

    Step(2);

    // A failure stops neither its own group nor the ones after it. The queued callable and the
    // callback that throw are used up like successful ones, so frame 2 repeats the four handlers
    // alone.
    EXPECT_THAT(Journal(), ElementsAre("update throws", "update after", "queued after", "eof throws", "eof after",
                                       "callback after", "update throws", "update after", "eof throws", "eof after"));
    for (const char* message : {"update throws failed", "queued failed", "eof throws failed", "callback failed"})
        EXPECT_TRUE(log().ContainsFragment(message)) << message;
    // Frame 1 logs four exceptions (update, queued, end-of-frame, callback) and frame 2 logs two
    // (update, end-of-frame).
    EXPECT_EQ(log().Messages(Engine::LogLevel::Exception).size(), 6u);
}

TEST_F(FrameDriverTest, EndOfFrameSwitchDecidesWhetherAServiceIsVisitedAfterTheFrame)
{
    auto service = Engine::MakeObject<UpdateAndEndOfFrameService>();
    // Registered under its own class, yet it is driven through both handler interfaces:
    // registration finds them on the object.
    AGame::RegisterService<UpdateAndEndOfFrameService>(service);

    Step(1);
    service->Switch(true);
    // Switching on twice must not enter the service twice; frame 2 shows a single "eof".
    service->Switch(true);
    Step(1);
    service->Switch(false);
    Step(1);
    AGame::UnregisterService<UpdateAndEndOfFrameService>();
    // Once the service is unregistered the switch has no effect, so the fourth frame adds nothing
    // to the journal.
    service->Switch(true);
    Step(1);

    EXPECT_THAT(Journal(), ElementsAre("update", "update", "eof", "update"));
}

TEST_F(FrameDriverTest, SecondRootLogsWithItsHeaderAndDestroysTheOldOne)
{
    auto second = Engine::GameObject::Create("Second")->AddComponent<DefaultGame>();

    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[DefaultGame] Instance was already created"), 1);
    // The new root is current right away, before any frame has run; the old one is checked for
    // destruction after the step.
    EXPECT_EQ(AGame::Instance(), second);
    Step(1);

    EXPECT_FALSE(root->IsAlive());
    EXPECT_TRUE(second->IsAlive());
    EXPECT_EQ(AGame::Instance(), second) << "the old root's destruction leaves the new current root in place";
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, "[TestGame]  Application is quitting!"), 1);
    Engine::DestroyImmediate(second->gameObject());
}

TEST_F(FrameDriverTest, DestructionLogsQuittingOnceClearsTheInstanceAndEmptiesTheRegistry)
{
    auto update = Engine::MakeObject<UpdateRecorder>("update");
    AGame::RegisterService<IUpdateHandler>(update);

    Engine::DestroyImmediate(root->gameObject());
    // Destroying a second time must change nothing; the quitting warning is still counted once
    // below.
    Engine::DestroyImmediate(root->gameObject());
    Step(1);

    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, "[TestGame]  Application is quitting!"), 1);
    EXPECT_FALSE(AGame::HasInstance());
    EXPECT_TRUE(root->ServicesInternal().empty());
    // This call is what writes the error counted next, so it has to come first. HasInstance above
    // gives its answer without that message.
    EXPECT_EQ(AGame::Instance(), nullptr);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "[AGame] Instance called when uninitialized - Make sure AGame "
                                                   "type component is in first loaded scene"),
              1);
}

TEST_F(FrameDriverTest, InstanceAfterQuitWarnsAndHasInstanceNeverLogs)
{
    // After the quit HasInstance is false although the root object has not been destroyed yet.
    root->SimulateQuit();
    EXPECT_FALSE(AGame::HasInstance());
    Engine::DestroyImmediate(root->gameObject());
    // Drops what quitting and destruction logged, so the zero entries below speak for HasInstance
    // alone.
    log().Clear();

    EXPECT_FALSE(AGame::HasInstance());
    EXPECT_EQ(log().Entries().size(), 0u);
    EXPECT_EQ(AGame::Instance(), nullptr);
    // After a quit a missing instance is expected, so it is a warning here and not the error given
    // when a root is destroyed without quitting.
    EXPECT_EQ(log().Count(Engine::LogLevel::Warning, "[AGame] Instance already destroyed on application quit. Won't "
                                                     "create again - returning null."),
              1);
}

TEST_F(FrameDriverTest, WritingIsLoadedTrueTwiceResolvesTheLoadedPromiseOnce)
{
    int resolved = 0;
    AGame::WhenLoadedPromise()->Then(Engine::Promise<>::Callback([&resolved] { ++resolved; }));
    EXPECT_FALSE(AGame::IsLoaded());

    AGame::SetIsLoaded(true);
    // The second write finds the promise already fulfilled and must not run the callback again.
    AGame::SetIsLoaded(true);

    EXPECT_TRUE(AGame::IsLoaded());
    EXPECT_EQ(resolved, 1);
    EXPECT_TRUE(AGame::WhenLoadedPromise()->Fulfilled());
}

TEST_F(FrameDriverTest, WritingIsLoadedWithoutARootDoesNothing)
{
    Engine::DestroyImmediate(root->gameObject());
    AGame::SetIsLoaded(true);
    // With no root the write is dropped, so the promise stays pending instead of resolving early
    // for whoever waits on it.
    EXPECT_TRUE(AGame::WhenLoadedPromise()->Pending());
    EXPECT_FALSE(AGame::IsLoaded());
}

TEST_F(FrameDriverTest, EveryRootCreationDispatchesTheBootingSignal)
{
    int boots = 0;
    AGame::GameBootingStarted().AddListener(Engine::Signal<>::Callback([&boots] { ++boots; }));
    CreateGame<DefaultGame>("Second");
    CreateGame<DefaultGame>("Third");
    // The root from SetUp was created before the listener was added, so just the two created here
    // count.
    EXPECT_EQ(boots, 2);
    // The listener holds a reference to the local counter and the signal is reached statically, so
    // it must be detached before this test returns.
    AGame::GameBootingStarted().RemoveAllListeners();
}

TEST_F(FrameDriverTest, NewRootGetsAFreshEndOfFrameCallbackHolder)
{
    // Its purpose is to have a holder registered with the first root before that root is replaced.
    AGame::AddEOFCallback(AGame::EOFCallback([] {}));
    CreateGame<DefaultGame>("Second");
    Step(1); // the old root and the holder registered with it are gone now

    int calls = 0;
    AGame::AddEOFCallback(AGame::EOFCallback([&calls] { ++calls; }));
    Step(1);
    EXPECT_EQ(calls, 1) << "a new holder runs with the new root";
}

TEST_F(FrameDriverTest, PauseAndQuitReachTheirHandlersAndQuitMakesTheDispatchInert)
{
    class PauseQuitRecorder : public Engine::Object, public IApplicationPauseHandler, public IApplicationQuitHandler
    {
    public:
        void OnApplicationPause(bool paused) override { Journal().push_back(paused ? "paused" : "resumed"); }
        void OnApplicationQuit() override
        {
            // Shows which comes first at shutdown: by the time handlers are told, HasInstance is
            // already false.
            Journal().push_back(AGame::HasInstance() ? "quit, instance visible" : "quit, inert");
        }
    };
    AGame::RegisterService<PauseQuitRecorder>(Engine::MakeObject<PauseQuitRecorder>());
    runtime().SimulatePause(true);
    runtime().SimulatePause(false);
    runtime().Shutdown();

    int calls = 0;
    AGame::AddEOFCallback(AGame::EOFCallback([&calls] { ++calls; }));
    // Normally this would run inside the call on the main thread; after the quit it is dropped, so
    // the count stays 0.
    AGame::CallOnMainThread([&calls] { ++calls; });
    EXPECT_FALSE(AGame::RemoveEOFCallback(AGame::EOFCallback([] {})));
    EXPECT_FALSE(AGame::ContainsEOFCallback(AGame::EOFCallback([] {})));
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(Journal(), ElementsAre("paused", "resumed", "quit, inert"));
}

TEST_F(FrameDriverTest, RoutineWaitsForAServiceUntilItIsRegistered)
{
    auto waiter = Engine::GameObject::Create("Waiter")->AddComponent<Waiter>();
    Step(3);
    EXPECT_FALSE(waiter->done);

    // Registered under the same interface the routine waits for; one more frame is then enough for
    // it to resume.
    AGame::RegisterService<IUpdateHandler>(Engine::MakeObject<UpdateRecorder>("service"));
    Step(1);
    EXPECT_TRUE(waiter->done);
}

TEST_F(FrameDriverTest, DefaultGameFirstOpenQueriesAreNotImplemented)
{
    EXPECT_FALSE(root->IsFirstOpenInCurrentVersion());
    EXPECT_FALSE(root->IsFirstOpen());
    // Both queries answer false and report the gap as an error, once per call.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "'IsFirstOpenInCurrentVersion' not implemented!"), 1);
    EXPECT_EQ(log().Count(Engine::LogLevel::Error, "'IsFirstOpen' not implemented!"), 1);
}

TEST_F(FrameDriverTest, DefaultGameSurvivesSceneLoads)
{
    // No scene is loaded here; belonging to the persistent scene is taken as the proof.
    EXPECT_EQ(root->gameObject()->scene().name(), "DontDestroyOnLoad");
}
