/*
 * Checks the order in which a signal calls its listeners, how its lists react to duplicates and to
 * changes made while a dispatch runs, and how arguments are boxed for base listeners. The fixture
 * tests mostly bind Recorder objects that write to one shared log, dispatch numbered values and
 * compare the whole log. The later tests use signals of their own to cover boxing, binding
 * Dispatch itself, replacing the listeners through the untyped interface and changing the list
 * from several threads.
 */
#include "platform/signals/Signal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;

namespace
{
// Records calls as "name:value" in one shared log so tests can assert the order.
class Recorder : public Object
{
public:
    // The log is held by reference and must outlive the recorder; the tag is the recorder's own
    // copy.
    Recorder(std::vector<std::string>& log, std::string tag) : _log(log), _tag(std::move(tag)) {}
    void OnValue(int value) { _log.push_back(_tag + ":" + std::to_string(value)); }
    void OnNothing() { _log.push_back(_tag); }

private:
    std::vector<std::string>& _log;
    std::string _tag;
};

using IntSignal = Signal<int>;
using IntCallback = IntSignal::Callback;

class SignalTest : public testing::Test
{
protected:
    // Each call makes a new recorder, so two results are different listeners although they bind
    // the same method. Storing the recorder in the fixture keeps it alive until the test ends,
    // whatever the callback itself holds.
    IntCallback Listen(const char* tag)
    {
        auto recorder = MakeObject<Recorder>(log, tag);
        recorders.push_back(recorder);
        return IntCallback::Bind(recorder, &Recorder::OnValue);
    }

    // Members are destroyed in reverse order, so the signal and its callbacks go first, then the
    // recorders, and last the log they refer to.
    std::vector<std::string> log;
    std::vector<Ptr<Recorder>> recorders;
    IntSignal signal;
};
} // namespace

TEST_F(SignalTest, ListenersThenOnceListenersThenBaseListeners)
{
    // The once-listener and the base listener are registered before "a" and "b" but run after
    // them, so the kind of listener decides the order first and registration only within a kind.
    signal.AddOnce(Listen("once"));
    signal.AddListener(BaseSignalListener([&](IBaseSignal& sender, const std::vector<Any>& args) {
        EXPECT_EQ(&sender, static_cast<IBaseSignal*>(&signal));
        log.push_back("base:" + std::to_string(args.at(0).As<int>()));
    }));
    signal.AddListener(Listen("a"));
    signal.AddListener(Listen("b"));

    signal.Dispatch(1);
    signal.Dispatch(2);

    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1", "once:1", "base:1", "a:2", "b:2", "base:2"}));
}

TEST_F(SignalTest, DuplicatesAreRefusedAndTheSameFunctionOnTheSameTargetRemoves)
{
    auto recorder = MakeObject<Recorder>(log, "r");
    signal.AddListener(IntCallback::Bind(recorder, &Recorder::OnValue));
    // The binding is built anew for each call, so these checks rest on target and method being
    // equal, not on reusing one delegate. The two lists are checked separately: the same binding
    // may sit once in each, hence a count of 1 for both.
    signal.AddListener(IntCallback::Bind(recorder, &Recorder::OnValue));
    signal.AddOnce(IntCallback::Bind(recorder, &Recorder::OnValue));
    signal.AddOnce(IntCallback::Bind(recorder, &Recorder::OnValue));
    EXPECT_EQ(signal.Listener.Load().Count(), 1);
    EXPECT_EQ(signal.OnceListener.Load().Count(), 1);

    // RemoveListener leaves the once-listener for the next dispatch.
    signal.RemoveListener(IntCallback::Bind(recorder, &Recorder::OnValue));
    signal.Dispatch(1);
    // Finds both lists empty, because the first dispatch used up the once-listener; only "r:1" is
    // logged.
    signal.Dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string>{"r:1"}));

    // The raw add does not check; remove takes the last occurrence.
    signal.Listener.Add(IntCallback::Bind(recorder, &Recorder::OnValue));
    signal.Listener.Add(IntCallback::Bind(recorder, &Recorder::OnValue));
    signal.RemoveListener(IntCallback::Bind(recorder, &Recorder::OnValue));
    EXPECT_EQ(signal.Listener.Load().Count(), 1);

    signal.AddOnce(IntCallback::Bind(recorder, &Recorder::OnValue));
    signal.RemoveOnce(IntCallback::Bind(recorder, &Recorder::OnValue));
    EXPECT_TRUE(signal.OnceListener.Empty());
}

TEST_F(SignalTest, ChangesDuringDispatchTakeEffectFromTheNextDispatch)
{
    IntCallback late = Listen("late");
    IntCallback third = Listen("third");
    IntCallback onceFromOnce = Listen("onceFromOnce");
    IntCallback onceFromListener = Listen("onceFromListener");
    signal.AddListener(IntCallback([&](int value) {
        log.push_back("first:" + std::to_string(value));
        // Limits the changes to the first dispatch, so the second one shows their effect without
        // adding more.
        if (value == 1)
        {
            signal.AddListener(late);
            signal.RemoveListener(third);
            signal.AddOnce(onceFromListener);
        }
    }));
    signal.AddListener(third);
    signal.AddOnce(IntCallback([&](int) { signal.AddOnce(onceFromOnce); }));

    // The plain listeners run from the list as it stood at the start, so "third" still runs and
    // "late" does not. The once list is taken only after they finish, which is why it already
    // contains onceFromListener.
    signal.Dispatch(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first:1", "third:1", "onceFromListener:1"}))
        << "added listener waits, removed one still runs, a once-listener added by a listener runs now";

    log.clear();
    signal.Dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string>{"first:2", "late:2"}))
        << "a once-listener added by a once-listener is dropped unseen";
}

TEST_F(SignalTest, RemoveAllListenersDuringDispatchStopsLaterSetsOnly)
{
    // The plain list is already being run, so "second" still gets 1. The once and base lists are
    // empty by the time their turn comes, and the second dispatch finds nothing at all.
    signal.AddListener(IntCallback([&](int) { signal.RemoveAllListeners(); }));
    signal.AddListener(Listen("second"));
    signal.AddOnce(Listen("once"));
    signal.AddListener(BaseSignalListener([&](IBaseSignal&, const std::vector<Any>&) { log.push_back("base"); }));

    signal.Dispatch(1);
    signal.Dispatch(2);

    EXPECT_EQ(log, (std::vector<std::string>{"second:1"}));
}

TEST_F(SignalTest, ListenerExceptionsReachTheDispatcher)
{
    signal.AddListener([](int) { throw std::runtime_error("listener failed"); });
    signal.AddListener(Listen("after"));
    // The exception ends the dispatch at the first listener, so "after" is never called.
    EXPECT_THROW(signal.Dispatch(1), std::runtime_error);
    EXPECT_TRUE(log.empty());
}

TEST_F(SignalTest, DeadWeakListenersAreSkipped)
{
    // Made here and not with Listen, whose recorders vector would keep the object alive; the reset
    // below must drop the last strong reference for the weak binding to go dead.
    auto recorder = MakeObject<Recorder>(log, "weak");
    signal.AddListener(IntCallback::BindWeak(recorder, &Recorder::OnValue));
    signal.Dispatch(1);
    recorder.reset();
    signal.Dispatch(2);
    EXPECT_EQ(log, (std::vector<std::string>{"weak:1"}));
}

TEST(SignalBaseTest, BaseListenersGetBoxedArgumentsAndTypes)
{
    Signal<int, std::string, Ptr<Object>> signal;
    auto object = MakeObject<Object>("payload");
    std::vector<Any> received;
    int onceCalls = 0;
    BaseSignalListener persistent([&](IBaseSignal&, const std::vector<Any>& args) { received = args; });
    BaseSignalListener once([&](IBaseSignal&, const std::vector<Any>&) { ++onceCalls; });
    signal.AddListener(persistent);
    signal.AddListener(persistent);
    signal.AddOnce(once);

    signal.Dispatch(7, "seven", object);
    // Each call overwrites received, so the checks below see only this dispatch. The null pointer
    // arrives as an Any that reports IsNull.
    signal.Dispatch(8, "eight", nullptr);

    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0], Any(8));
    EXPECT_EQ(received[1], Any("eight"));
    EXPECT_TRUE(received[2].IsNull());
    EXPECT_EQ(onceCalls, 1);
    EXPECT_EQ(signal.GetTypes(), (std::vector<std::type_index>{typeid(int), typeid(std::string), typeid(Ptr<Object>)}));

    // The interface dispatch with an argument array reaches the base listeners only.
    IBaseSignal& base = signal;
    // The array is not matched against the signal's three types: one boxed pointer reaches the
    // listener as it is.
    base.Dispatch({Any(object)});
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].As<Ptr<Object>>(), object);

    base.RemoveListener(persistent);
    // Had the listener still been attached, this empty array would have emptied received; a size
    // of 1 shows it did not run.
    base.Dispatch({});
    EXPECT_EQ(received.size(), 1u);
    EXPECT_TRUE(Signal<>().GetTypes().empty());
}

// A signal may pass a value by reference: its listeners read the dispatcher's value, its base listeners get a copy
// boxed under the value's type, which outlives the dispatch.
TEST(SignalBaseTest, AReferenceArgumentIsPassedAsItIsAndBoxedAsACopy)
{
    Signal<const std::string&> signal;
    const std::string* seen = nullptr;
    std::vector<Any> received;
    signal.AddListener([&seen](const std::string& text) { seen = &text; });
    signal.AddListener(BaseSignalListener([&](IBaseSignal&, const std::vector<Any>& args) { received = args; }));
    {
        std::string text = "sent";
        signal.Dispatch(text);
        // Equal addresses show that the listener was given the caller's own string and not a copy.
        EXPECT_EQ(seen, &text);
        // Changed and then destroyed at the end of the scope, so reading "sent" afterwards is
        // possible only from a separate copy.
        text = "changed";
    }
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].As<std::string>(), "sent");
    EXPECT_EQ(signal.GetTypes(), (std::vector<std::type_index>{typeid(std::string)}));
}

TEST(SignalBindingTest, DispatchCanBeBoundAndFoundAgain)
{
    Signal<> signal;
    int calls = 0;
    signal.AddListener([&] { ++calls; });
    // Built from a plain pointer, so the signal must outlive the binding. Equality between
    // separate bindings matters because removing a listener compares them.
    auto first = Delegate<void()>::Bind(&signal, &Signal<>::Dispatch);
    auto second = Delegate<void()>::Bind(&signal, &Signal<>::Dispatch);
    EXPECT_EQ(first, second) << "re-made bindings of one signal's dispatch are the same callable";
    first();
    EXPECT_EQ(calls, 1);
}

TEST(SignalPropertyTest, ListenerPropertyReadsAndReplacesTheListeners)
{
    Signal<> signal;
    int calls = 0;
    Signal<>::Callback counter([&] { ++calls; });
    ISignal& typeless = signal;
    // With no listeners the property reads as null, not as a boxed empty list.
    EXPECT_TRUE(typeless.listener().IsNull());

    // A single callback is accepted here, yet reading the property back gives a CallbackList.
    typeless.SetListener(Any(counter));
    signal.Dispatch();
    EXPECT_EQ(calls, 1);
    Any read = typeless.listener();
    ASSERT_TRUE(read.Is<Signal<>::CallbackList>());
    EXPECT_TRUE(read.As<Signal<>::CallbackList>().Contains(counter));

    // Writing a null Any clears the listeners, so calls stays at 1.
    typeless.SetListener(Any());
    signal.Dispatch();
    EXPECT_EQ(calls, 1);

    // The list read earlier is a snapshot that the clearing did not touch, so it can be written
    // back whole.
    typeless.SetListener(read);
    EXPECT_THROW(typeless.SetListener(Any(Signal<int>::Callback([](int) {}))), InvalidCastException);
    signal.Dispatch();
    EXPECT_EQ(calls, 2) << "a refused write leaves the listeners as they were";

    typeless.RemoveAllListeners();
    signal.Dispatch();
    EXPECT_EQ(calls, 2);
}

TEST(SignalConcurrencyTest, ConcurrentAddsAndRemovesLoseNothing)
{
    Signal<int> signal;
    constexpr int threadCount = 4;
    constexpr int perThread = 200;
    std::vector<std::vector<Signal<int>::Callback>> callbacks(threadCount);
    std::atomic<int> calls{0};
    // All callbacks exist before any thread starts, so the threads only read these vectors and the
    // signal's list is what they compete for.
    for (auto& own : callbacks)
        for (int i = 0; i < perThread; ++i)
            own.push_back(Signal<int>::Callback([&calls](int) { ++calls; }));

    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t)
    {
        // t is copied because the loop changes it while the thread runs. The other locals are
        // taken by reference, which holds because the threads are joined before those locals end.
        threads.emplace_back([&, t] {
            for (const auto& callback : callbacks[t])
                signal.Listener.Add(callback);
            // Each thread removes its own callbacks at even positions, 100 of its 200, while the
            // others are still adding or removing.
            for (int i = 0; i < perThread; i += 2)
                signal.Listener.Remove(callbacks[t][i]);
        });
    }
    for (auto& thread : threads)
        thread.join();

    // 4 threads times 200 adds, less half, leaves 400. A lost add would lower the count and a lost
    // removal would raise it; the dispatch then confirms that all 400 are called.
    EXPECT_EQ(signal.Listener.Load().Count(), threadCount * perThread / 2);
    signal.Dispatch(0);
    EXPECT_EQ(calls.load(), threadCount * perThread / 2);
}
