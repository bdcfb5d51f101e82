/*
 * Exercises SafeSignal, which contains exceptions from its typed listeners, logs them and carries
 * on with the rest. The fixture routes log messages into a memory sink and listeners append names
 * to a shared list, so tests compare call order, error counts and exception events. A dispatch
 * reads its persistent, once and base listeners one set after another, and many expectations
 * follow from when each set is read: changes to a set already read wait, while changes to a later
 * one take effect at once. The last tests cover the listener property and the reported parameter
 * types.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/signals/SafeSignal.h"
#include "platform/diagnostics/Log.h"

using Vesk::Utils::Signals::BaseSafeSignal;
using Vesk::Utils::Signals::SafeSignal;

namespace
{

using CallNames = std::vector<std::string>;

class SafeSignalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Logger::SetStderrEnabled(false);
        Engine::Logger::AddSink(log);
    }
    void TearDown() override
    {
        // The event is static and shared by all safe signals, and tests add handlers that capture
        // their own locals by reference. Clearing it here keeps a later test from calling a
        // handler whose locals are gone.
        BaseSafeSignal::OnExceptionEvent.Clear();
        Engine::Logger::RemoveSink(log);
        Engine::Logger::SetStderrEnabled(true);
    }

    int Errors() const { return static_cast<int>(log->Messages(Engine::LogLevel::Error).size()); }

    std::shared_ptr<Engine::MemoryLogSink> log = std::make_shared<Engine::MemoryLogSink>();
    CallNames calls;
};

// ---- exceptions ----

TEST_F(SafeSignalTest, ThrowingListenerIsLoggedRaisesTheExceptionEventAndTheOthersStillRun)
{
    SafeSignal<> signal;
    int reported = 0;
    BaseSafeSignal::OnExceptionEvent.Add([&](const std::exception_ptr&) { ++reported; });
    signal.AddListener([&] { calls.push_back("first"); });
    signal.AddListener([] { throw std::runtime_error("boom"); });
    signal.AddListener([&] { calls.push_back("third"); });
    signal.AddOnce([] { throw std::runtime_error("once boom"); });

    EXPECT_NO_THROW(signal.Dispatch());
    EXPECT_NO_THROW(signal.Dispatch()); // the throwing once-listener was removed all the same

    EXPECT_EQ(calls, (CallNames{"first", "third", "first", "third"}));
    // The persistent thrower fails in both dispatches and the once-listener only in the first, so
    // 2 + 1 = 3 errors, with as many exception events.
    EXPECT_EQ(Errors(), 3);
    EXPECT_TRUE(log->ContainsFragment("boom"));
    EXPECT_EQ(reported, 3);
}

// With two parameters the exception is still caught and logged and the walk goes on, but the
// static event stays silent, unlike in the signal without arguments above.
TEST_F(SafeSignalTest, ThrowingListenerOfAGenericSignalIsLoggedWithoutTheExceptionEvent)
{
    SafeSignal<int, std::string> signal;
    int reported = 0;
    BaseSafeSignal::OnExceptionEvent.Add([&](const std::exception_ptr&) { ++reported; });
    signal.AddListener([&](int value, std::string text) { calls.push_back(text + std::to_string(value)); });
    signal.AddListener([](int, std::string) { throw std::logic_error("generic boom"); });
    signal.AddListener([&](int, std::string) { calls.push_back("third"); });

    EXPECT_NO_THROW(signal.Dispatch(7, "x"));

    EXPECT_EQ(calls, (CallNames{"x7", "third"}));
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(log->ContainsFragment("generic boom"));
    EXPECT_EQ(reported, 0);
}

TEST_F(SafeSignalTest, ThrowingBaseListenerLeavesDispatchAfterTheTypedListeners)
{
    SafeSignal<int> signal;
    signal.AddListener([&](int) { calls.push_back("listener"); });
    signal.AddOnce([&](int) { calls.push_back("once"); });
    signal.AddListener(Engine::BaseSignalListener(
        [](Engine::IBaseSignal&, const std::vector<Engine::Any>&) { throw std::runtime_error("base"); }));

    // Base listeners are outside the protection: their exception reaches the caller of Dispatch.
    // They run last, so the typed listeners have been called by then.
    EXPECT_THROW(signal.Dispatch(1), std::runtime_error);
    EXPECT_EQ(calls, (CallNames{"listener", "once"}));
}

// ---- listener sets and their changes during a dispatch ----

TEST_F(SafeSignalTest, OnceListenersRunAfterPersistentOnesAtTheNextDispatchOnly)
{
    SafeSignal<> signal;
    SafeSignal<>::Callback persistent([&] { calls.push_back("persistent"); });
    SafeSignal<>::Callback once([&] { calls.push_back("once"); });
    signal.AddOnce(once);
    signal.AddListener(persistent);
    signal.AddListener(persistent); // an equal callable is added once
    signal.RemoveListener(once);    // once-listeners are not touched by RemoveListener

    signal.Dispatch();
    signal.Dispatch();

    EXPECT_EQ(calls, (CallNames{"persistent", "once", "persistent"}));
}

TEST_F(SafeSignalTest, OnceListenerAddedDuringDispatchFollowsWhoAddedIt)
{
    SafeSignal<> signal;
    SafeSignal<>::Callback fromPersistent([&] { calls.push_back("from persistent"); });
    SafeSignal<>::Callback fromOnce([&] { calls.push_back("from once"); });
    bool add = true;
    signal.AddListener([&] {
        if (add)
            signal.AddOnce(fromPersistent); // read later in this dispatch: runs now
    });
    signal.AddOnce([&] { signal.AddOnce(fromOnce); }); // emptied after the once pass: never runs

    signal.Dispatch();
    // Without this the second dispatch would queue the callback again and record it twice. The
    // entry added by the once-listener is already gone, so that dispatch records nothing.
    add = false;
    signal.Dispatch();

    EXPECT_EQ(calls, (CallNames{"from persistent"}));
}

TEST_F(SafeSignalTest, ListenerChangesDuringDispatchApplyFromTheNextDispatch)
{
    SafeSignal<> signal;
    SafeSignal<>::Callback late([&] { calls.push_back("late"); });
    SafeSignal<>::Callback added([&] { calls.push_back("added"); });
    bool change = true;
    signal.AddListener([&] {
        calls.push_back("changer");
        if (change)
        {
            signal.RemoveListener(late);
            signal.AddListener(added);
        }
        // Limits the change to the first dispatch, so the second one shows only its effect.
        change = false;
    });
    signal.AddListener(late);

    signal.Dispatch();
    signal.Dispatch();

    // In the first dispatch the removed listener still runs and the added one does not. The second
    // walks the changed set: "changer", then "added".
    EXPECT_EQ(calls, (CallNames{"changer", "late", "changer", "added"}));
}

TEST_F(SafeSignalTest, RemoveAllListenersDuringDispatchDropsTheSetsNotYetRead)
{
    SafeSignal<int> signal;
    int baseCalls = 0;
    signal.AddListener([&](int) {
        calls.push_back("clearer");
        signal.RemoveAllListeners();
    });
    signal.AddListener([&](int) { calls.push_back("second"); });
    signal.AddOnce([&](int) { calls.push_back("once"); });
    signal.AddListener(
        Engine::BaseSignalListener([&](Engine::IBaseSignal&, const std::vector<Engine::Any>&) { ++baseCalls; }));

    signal.Dispatch(1);

    // The persistent set was already being walked, so "second" still runs. The once and base sets
    // are read after that walk and are found empty.
    EXPECT_EQ(calls, (CallNames{"clearer", "second"}));
    EXPECT_EQ(baseCalls, 0);
}

TEST_F(SafeSignalTest, BaseListenersGetTheSignalAndTheBoxedArguments)
{
    SafeSignal<int, std::string> signal;
    std::vector<Engine::Any> seen;
    const Engine::IBaseSignal* from = nullptr;
    signal.AddOnce(Engine::BaseSignalListener([&](Engine::IBaseSignal& sender, const std::vector<Engine::Any>& args) {
        from = &sender;
        seen = args;
    }));

    signal.Dispatch(3, "three");

    // The sender is compared through the interface pointer, since the base listener receives the
    // signal as IBaseSignal.
    EXPECT_EQ(from, static_cast<Engine::IBaseSignal*>(&signal));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].As<int>(), 3);
    EXPECT_EQ(seen[1].As<std::string>(), "three");
    // Once base listeners are forgotten after their call, just like typed once-listeners.
    EXPECT_TRUE(signal.OnceBaseListener.Empty());
}

TEST_F(SafeSignalTest, ANestedDispatchCallsTheListenersAddedBeforeItBegan)
{
    SafeSignal<int> signal;
    SafeSignal<int>::Callback late([&](int value) { calls.push_back("late" + std::to_string(value)); });
    signal.AddListener([&](int value) {
        calls.push_back("first" + std::to_string(value));
        if (value == 1)
        {
            signal.AddListener(late);
            signal.Dispatch(2);
        }
    });

    signal.Dispatch(1);

    // Trace: the outer walk starts with one listener, records "first1", adds `late` and dispatches
    // 2. The inner walk reads the set anew and records "first2" and "late2". Back outside, the old
    // set holds no `late`, so there is no "late1".
    EXPECT_EQ(calls, (CallNames{"first1", "first2", "late2"})) << "the outer walk keeps the set it began with";
}

TEST_F(SafeSignalTest, AListenerMayDestroyItsSignalAndTheWalkUnderWayEnds)
{
    auto generic = std::make_unique<SafeSignal<int>>();
    // Destroys the signal in the middle of its own dispatch, with the owning pointer captured by
    // reference so that the listener can reset it.
    generic->AddListener([&](int) { generic.reset(); });
    generic->AddListener([&](int) { calls.push_back("after"); });
    generic->AddOnce([&](int) { calls.push_back("once"); });
    auto plain = std::make_unique<SafeSignal<>>();
    plain->AddListener([&] { plain.reset(); });
    plain->AddListener([&] { calls.push_back("plain after"); });
    plain->AddOnce([&] { calls.push_back("plain once"); });

    generic->Dispatch(1);
    plain->Dispatch();

    EXPECT_EQ(generic, nullptr);
    EXPECT_EQ(plain, nullptr);
    // The set being walked outlives the signal, so its second listener still runs. The
    // once-listeners, which would be read from the destroyed signal, are not called.
    EXPECT_EQ(calls, (CallNames{"after", "plain after"}));
}

// ---- the listener property and parameter types ----

TEST_F(SafeSignalTest, ReadingTheListenerPropertyNeverAnswersEmpty)
{
    SafeSignal<int> signal;
    // Reading an empty property stores the DoNothing callable in the set, so the read itself
    // changes the signal: afterwards Listener is not empty, and a dispatch calls that placeholder
    // without effect.
    Engine::Any read = signal.listener();

    EXPECT_FALSE(read.IsNull());
    EXPECT_FALSE(signal.Listener.Empty());
    EXPECT_TRUE(signal.Listener.Load().Contains(SafeSignal<int>::DoNothing()));
    EXPECT_NO_THROW(signal.Dispatch(1));

    SafeSignal<> plain;
    EXPECT_FALSE(plain.listener().IsNull());
    EXPECT_TRUE(plain.Listener.Load().Contains(SafeSignal<>::DoNothing()));
}

TEST_F(SafeSignalTest, WritingTheListenerPropertyReplacesOrRejectsTheListeners)
{
    SafeSignal<int> signal;
    SafeSignal<int>::Callback kept([&](int) { calls.push_back("kept"); });
    signal.AddListener([&](int) { calls.push_back("old"); });

    signal.SetListener(Engine::Any(kept));
    // A value of the wrong type is refused by an exception and leaves the listeners as they were,
    // which is why "kept" is still called below. The successful write before it had replaced
    // "old".
    EXPECT_THROW(signal.SetListener(Engine::Any(std::string("not a listener"))), Engine::InvalidCastException);
    signal.Dispatch(1);

    EXPECT_EQ(calls, (CallNames{"kept"}));
}

TEST_F(SafeSignalTest, GetTypesListsTheParameterTypesInOrder)
{
    SafeSignal<int, std::string> two;
    SafeSignal<> none;
    // The order matters as well as the contents: the types appear as in the template argument
    // list, and a signal without arguments gives an empty list.
    EXPECT_EQ(two.GetTypes(), (std::vector<std::type_index>{typeid(int), typeid(std::string)}));
    EXPECT_TRUE(none.GetTypes().empty());
}

} // namespace
