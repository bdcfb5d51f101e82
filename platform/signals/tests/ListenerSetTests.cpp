/*
 * Checks how a listener set behaves when it is changed, emptied or destroyed while it is being
 * walked, mostly through Signal<int>. Recorders and lambdas append "name:value" to a shared log,
 * so one comparison covers who was called, in what order and with which value. The parameterized
 * tests run the same scenarios on small and large sets, through Dispatch and DispatchInline. The
 * rest deal with the lifetime of listeners and signals, with lists loaded and stored whole, with
 * the CallsOnly question and with threads. The first walk makes its thread the owner of the set,
 * which is why several tests dispatch once before the part they examine.
 */
#include "platform/signals/ListenerSet.h"
#include "platform/signals/Signal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Engine;

namespace ListenerSetTests
{
// Notes its calls as "name:value" in a shared log.
class Recorder : public Object
{
public:
    // Keeps a reference to the log, so the log must be declared before, and outlive, whatever can
    // still call the recorder.
    Recorder(std::vector<std::string>& log, std::string tag) : _log(log), _tag(std::move(tag)) {}
    void OnValue(int value) { _log.push_back(_tag + ":" + std::to_string(value)); }

private:
    std::vector<std::string>& _log;
    std::string _tag;
};

using IntSignal = Signal<int>;
using IntCallback = IntSignal::Callback;
using Log = std::vector<std::string>;

// Sizes below and above the point where the set starts its hash index and compacts removed slots,
// with listeners that are member functions of distinct objects or lambdas (found by their own identity).
enum class Listeners
{
    Methods,
    Lambdas,
};
// One run of the parameterized tests: how many listeners, of which kind, and by which dispatch
// they are raised.
struct SetShape
{
    int size;
    Listeners listeners;
    // Raised through DispatchInline (a hot caller's inlined dispatch, whose usual set has a loop of its own).
    bool inlined = false;
};

// Members are destroyed in reverse order: the signal first, then the recorders its listeners point
// to, then the log they write to. Keep that order when adding members.
class ListenerSetTest : public testing::TestWithParam<SetShape>
{
protected:
    IntCallback Listen(const std::string& tag)
    {
        // The fixture owns each recorder for the whole test. The lambda below captures only a raw
        // pointer and relies on that.
        recorders.push_back(MakeObject<Recorder>(log, tag));
        if (GetParam().listeners == Listeners::Lambdas)
            return IntCallback([recorder = recorders.back().get()](int value) { recorder->OnValue(value); });
        return IntCallback::Bind(recorders.back(), &Recorder::OnValue);
    }
    // Adds `count` listeners "0".."count-1" and answers them.
    std::vector<IntCallback> AddNumbered(int count)
    {
        // The callbacks are handed back because a lambda listener can be removed only with a copy
        // of the same delegate; wrapping an equal lambda again would not match.
        std::vector<IntCallback> added;
        for (int index = 0; index < count; ++index)
        {
            added.push_back(Listen(std::to_string(index)));
            signal.AddListener(added.back());
        }
        return added;
    }
    void Raise(int value)
    {
        if (GetParam().inlined)
            signal.DispatchInline(value);
        else
            signal.Dispatch(value);
    }
    static Log Numbered(int from, int to, int value, int step = 1)
    {
        // Covers `from` up to but not including `to`. For example Numbered(2, 8, 1, 3) gives "2:1"
        // and "5:1".
        Log expected;
        for (int index = from; index < to; index += step)
            expected.push_back(std::to_string(index) + ":" + std::to_string(value));
        return expected;
    }

    Log log;
    std::vector<Ptr<Recorder>> recorders;
    IntSignal signal;
};

INSTANTIATE_TEST_SUITE_P(Shapes, ListenerSetTest,
                         testing::Values(SetShape{3, Listeners::Methods}, SetShape{40, Listeners::Methods},
                                         SetShape{40, Listeners::Lambdas}, SetShape{3, Listeners::Methods, true},
                                         SetShape{3, Listeners::Lambdas, true}, SetShape{40, Listeners::Methods, true}),
                         [](const testing::TestParamInfo<SetShape>& paramInfo) {
                             // Test names must be unique and free of punctuation, so the three
                             // fields are run together: {3, Methods, true} becomes
                             // "3MethodsInlined".
                             return std::to_string(paramInfo.param.size) +
                                    (paramInfo.param.listeners == Listeners::Lambdas ? "Lambdas" : "Methods") +
                                    (paramInfo.param.inlined ? "Inlined" : "");
                         });

TEST_P(ListenerSetTest, ListenersRemovedDuringADispatchStillRunInItAndNotAfter)
{
    const int count = GetParam().size;
    std::vector<IntCallback> numbered;
    // Limits the removals to the first raise; the second raise then only shows who is left.
    bool removing = true;
    signal.AddListener(IntCallback([&](int) {
        if (removing)
            for (const IntCallback& listener : numbered)
                signal.RemoveListener(listener);
        removing = false;
    }));
    // Filled after the remover was added, so the remover comes first in the walk and acts before
    // any numbered listener has run. Its lambda sees the list because it captured it by reference.
    numbered = AddNumbered(count);

    Raise(1);
    EXPECT_EQ(log, Numbered(0, count, 1)) << "removed after the walk began: all still called";
    log.clear();
    Raise(2);
    EXPECT_TRUE(log.empty());
    // The one left is the remover itself.
    EXPECT_EQ(signal.Listener.Load().Count(), 1);
}

TEST_P(ListenerSetTest, ListenersAddedDuringADispatchWaitForTheNextOne)
{
    const int count = GetParam().size;
    std::vector<IntCallback> added;
    // Built but not added yet: the listener below adds them in the middle of the first raise.
    for (int index = 0; index < count; ++index)
        added.push_back(Listen(std::to_string(index)));
    bool adding = true;
    signal.AddListener(IntCallback([&](int) {
        if (adding)
            for (const IntCallback& listener : added)
                signal.AddListener(listener);
        adding = false;
    }));

    Raise(1);
    // The adder was the only listener when the walk began, so nothing is logged although the set
    // is already full.
    EXPECT_TRUE(log.empty());
    Raise(2);
    EXPECT_EQ(log, Numbered(0, count, 2)) << "in order of addition, each once";
}

TEST_P(ListenerSetTest, TheSameCallableTwiceRunsTwiceAndRemoveTakesItsLastOccurrence)
{
    const int count = GetParam().size;
    const std::vector<IntCallback> numbered = AddNumbered(count);
    const IntCallback twice = Listen("twice");
    // Add on the set itself accepts duplicates, while AddListener of the signal refuses them. That
    // is how the same callable gets in twice.
    signal.Listener.Add(twice);
    signal.AddListener(Listen("between"));
    signal.Listener.Add(twice);
    signal.AddListener(twice); // the unique add finds it, however large the set
    // The numbered ones plus "twice", "between" and "twice" again: 6 for a count of 3. The refused
    // AddListener adds nothing.
    EXPECT_EQ(signal.Listener.Load().Count(), count + 3);

    Raise(1);
    Log expected = Numbered(0, count, 1);
    expected.insert(expected.end(), {"twice:1", "between:1", "twice:1"});
    EXPECT_EQ(log, expected);

    log.clear();
    EXPECT_TRUE(signal.Listener.Remove(twice));
    Raise(2);
    expected = Numbered(0, count, 2);
    expected.insert(expected.end(), {"twice:2", "between:2"});
    EXPECT_EQ(log, expected) << "the last occurrence went, the first keeps its place";

    // Takes the remaining occurrence. The next Remove then finds nothing and answers false, and
    // the unique add succeeds because no equal listener is left.
    EXPECT_TRUE(signal.Listener.Remove(twice));
    EXPECT_FALSE(signal.Listener.Remove(twice));
    EXPECT_TRUE(signal.Listener.AddUnique(twice));
}

TEST_P(ListenerSetTest, RemovalsKeepTheOrderOfTheRestAndTheSetFindsListenersAfterwards)
{
    const int count = GetParam().size;
    const std::vector<IntCallback> numbered = AddNumbered(count);
    // Two passes leave every third listener from index 2 on. Of 40, the first pass removes 14 (0,
    // 3 to 39) and the second 13 (1, 4 to 37), so 13 stay; of 3, only "2" stays.
    for (int index = 0; index < count; index += 3)
        signal.RemoveListener(numbered[static_cast<std::size_t>(index)]);
    for (int index = 1; index < count; index += 3)
        signal.RemoveListener(numbered[static_cast<std::size_t>(index)]);

    Raise(1);
    EXPECT_EQ(log, Numbered(2, count, 1, 3));
    // A refused unique add proves that the lookup still finds each survivor at its place after the
    // removals.
    for (int index = 2; index < count; index += 3)
        EXPECT_FALSE(signal.Listener.AddUnique(numbered[static_cast<std::size_t>(index)])) << index;
    // The opposite check: a removed listener must no longer be found, so adding it succeeds.
    EXPECT_TRUE(signal.Listener.AddUnique(numbered[0]));
}

TEST_P(ListenerSetTest, ANestedDispatchWalksTheSetAsItIsWhenItBegins)
{
    const int count = GetParam().size;
    const std::vector<IntCallback> numbered = AddNumbered(count);
    const IntCallback late = Listen("late");
    // Zero only in the outer call, so the nested dispatch logs its "nester" line but does not
    // change the set or dispatch again.
    int depth = 0;
    // Runs first: at the outer dispatch it removes the last numbered listener, adds "late" and
    // dispatches again.
    signal.Listener.Store(IntSignal::CallbackList({IntCallback([&](int value) {
        log.push_back("nester:" + std::to_string(value));
        if (depth++ == 0)
        {
            signal.RemoveListener(numbered.back());
            signal.AddListener(late);
            // Runs a complete walk inside the outer one, before the outer walk has reached its
            // second listener. The value 2 marks its lines in the log.
            Raise(value + 1);
        }
    })}));
    // Added after the nester was stored, since Store replaces the whole list and the nester has to
    // be first.
    for (const IntCallback& listener : numbered)
        signal.AddListener(listener);

    Raise(1);

    // With 3 listeners the full order is nester:1, nester:2, 0:2, 1:2, late:2, then 0:1, 1:1, 2:1.
    // The outer walk still calls the removed "2" and does not call "late".
    Log expected{"nester:1", "nester:2"};
    const Log inner = Numbered(0, count - 1, 2);
    expected.insert(expected.end(), inner.begin(), inner.end());
    expected.push_back("late:2");
    const Log outer = Numbered(0, count, 1);
    expected.insert(expected.end(), outer.begin(), outer.end());
    EXPECT_EQ(log, expected) << "inner: without the removed, with the added; outer: as it began";
}

TEST(ListenerSetLifetimeTest, AStrongListenerRemovedDuringADispatchLivesUntilItEnds)
{
    Log log;
    IntSignal signal;
    // Observes the recorder without owning it. After the inner block ends, the strong listener in
    // the signal is what keeps the recorder alive.
    Weak<Recorder> watch;
    {
        auto recorder = MakeObject<Recorder>(log, "held");
        watch = recorder;
        signal.AddListener(IntCallback([&](int) {
            // The delegate built here equals the stored one by method and target. Its own strong
            // reference ends with the statement, so the check that follows is not satisfied by
            // this temporary.
            signal.RemoveListener(IntCallback::Bind(watch.lock(), &Recorder::OnValue));
            EXPECT_FALSE(watch.expired()) << "the walk under way still calls it";
        }));
        signal.AddListener(IntCallback::Bind(recorder, &Recorder::OnValue));
    }
    signal.Dispatch(1);
    EXPECT_EQ(log, (Log{"held:1"}));
    // Checked after Dispatch has returned: the removed listener must not be kept until some later
    // walk or change.
    EXPECT_TRUE(watch.expired()) << "released once no walk can reach it";
}

TEST(ListenerSetLifetimeTest, AListenerThatRemovesItselfFinishesItsCallOnWhatItCaptured)
{
    Log log;
    IntSignal signal;
    // Captured by reference because the lambda needs its own delegate to remove itself, and that
    // exists only after the assignment below.
    IntCallback self;
    // Long enough to live on the heap: a use after release shows under the sanitizer.
    const std::string tag(64, 's');
    self = IntCallback([&signal, &self, &log, tag](int value) {
        signal.RemoveListener(self);
        // Drops the copy held outside the set too, so from here on only the walk can keep the
        // captured `tag` alive for the next line.
        self = IntCallback();
        log.push_back(tag.substr(0, 4) + ":" + std::to_string(value));
    });
    signal.AddListener(self);
    signal.AddListener(IntCallback([&log](int value) { log.push_back("after:" + std::to_string(value)); }));

    signal.Dispatch(1);
    signal.Dispatch(2);

    // The first dispatch reaches both listeners and the second only "after". The prefix "ssss" is
    // cut from the captured string after the removal, so it also shows that the capture was still
    // readable.
    EXPECT_EQ(log, (Log{"ssss:1", "after:1", "after:2"}));
}

TEST(ListenerSetLifetimeTest, AStrongListenerRemovedOutsideADispatchIsReleasedAtOnce)
{
    Log log;
    IntSignal signal;
    auto recorder = MakeObject<Recorder>(log, "held");
    const Weak<Recorder> watch = recorder;
    signal.Dispatch(0); // the test thread owns the set from here on
    signal.AddListener(IntCallback::Bind(recorder, &Recorder::OnValue));
    // From here on the listener in the set is the only owner, so the later expiry can come only
    // from its removal.
    recorder.reset();
    EXPECT_FALSE(watch.expired()) << "the set holds it";
    signal.RemoveListener(IntCallback::Bind(watch.lock(), &Recorder::OnValue));
    EXPECT_TRUE(watch.expired());
}

// Both ways of dying are covered, each just before the target's turn: `victim` loses its last
// owner, while `last` stays allocated but is marked destroyed. The check must therefore happen at
// each call, not once when the walk begins.
TEST(ListenerSetLifetimeTest, AWeakListenerWhoseTargetDiesDuringADispatchIsSkipped)
{
    Log log;
    IntSignal signal;
    auto first = MakeObject<Recorder>(log, "first");
    auto victim = MakeObject<Recorder>(log, "victim");
    auto last = MakeObject<Recorder>(log, "last");
    signal.AddListener(IntCallback::BindWeak(first, &Recorder::OnValue));
    signal.AddListener(IntCallback([&](int) { victim.reset(); }));
    signal.AddListener(IntCallback::BindWeak(victim, &Recorder::OnValue));
    signal.AddListener(IntCallback([&](int) { last->MarkDestroyed(); }));
    signal.AddListener(IntCallback::BindWeak(last, &Recorder::OnValue));

    signal.Dispatch(1);

    EXPECT_EQ(log, (Log{"first:1"}));
}

// Its listener is looked up in the virtual table at each call.
class LoudRecorder : public Object
{
public:
    explicit LoudRecorder(Log& log) : _log(log) {}
    // Binding this member for a LouderRecorder must log "loud". A "quiet" line would mean that the
    // call had skipped the virtual lookup.
    virtual void OnValue(int value) { _log.push_back("quiet:" + std::to_string(value)); }

protected:
    Log& _log;
};
class LouderRecorder final : public LoudRecorder
{
public:
    using LoudRecorder::LoudRecorder;
    void OnValue(int value) override { _log.push_back("loud:" + std::to_string(value)); }
};

TEST(ListenerSetLifetimeTest, WeakAndVirtualListenersJoiningPlainOnesKeepTheirChecks)
{
    // Run once per kind of dispatch, because the inlined one walks by a different path and must
    // make the same checks.
    for (const bool inlined : {false, true})
    {
        Log log;
        IntSignal signal;
        const auto raise = [&](int value) {
            if (inlined)
                signal.DispatchInline(value);
            else
                signal.Dispatch(value);
        };
        auto plain = MakeObject<Recorder>(log, "plain");
        auto victim = MakeObject<Recorder>(log, "victim");
        const Ptr<LoudRecorder> loud = MakeObject<LouderRecorder>(log);
        signal.AddListener(IntCallback::Bind(plain, &Recorder::OnValue));
        // Walks the set while it holds only a plain listener, so that the weak one joins a set
        // that has already been dispatched.
        raise(1);
        signal.AddListener(IntCallback::BindWeak(victim, &Recorder::OnValue));
        raise(2);
        // Nothing else owns the victim, so the next raise must pass over its listener and still
        // call "plain".
        victim.reset();
        raise(3);
        // Emptied and filled again: plain listeners, then one found through the virtual table.
        signal.RemoveAllListeners();
        signal.AddListener(IntCallback::Bind(plain, &Recorder::OnValue));
        signal.AddListener(IntCallback::Bind(loud, &LoudRecorder::OnValue));
        raise(4);

        EXPECT_EQ(log, (Log{"plain:1", "plain:2", "victim:2", "plain:3", "plain:4", "loud:4"})) << inlined;
    }
}

// A weak listener keeps its check whatever else the set holds or lost (removed slots, a listener found alone) and
// until the set is emptied; afterwards plain listeners call directly again.
TEST(ListenerSetLifetimeTest, AWeakListenerKeepsItsCheckThroughRemovalsUntilTheSetIsEmptied)
{
    Log log;
    auto plain = MakeObject<Recorder>(log, "plain");
    auto victim = MakeObject<Recorder>(log, "victim");
    const IntCallback weak = IntCallback::BindWeak(victim, &Recorder::OnValue);
    const auto isWeak = [&](const IntCallback& listener) { return listener == weak; };

    IntSignal alone;
    alone.AddListener(weak);
    // Besides logging "victim:0", this walk makes the test thread the owner; without it CallsOnly
    // would answer false.
    alone.Dispatch(0);
    EXPECT_TRUE(alone.CallsOnly(isWeak)) << "one weak listener is the one listener";

    IntSignal signal;
    signal.AddListener(IntCallback([&](int value) { log.push_back("first:" + std::to_string(value)); }));
    signal.AddListener(weak);
    signal.AddListener(IntCallback::Bind(plain, &Recorder::OnValue));
    signal.Dispatch(1);
    // The first listener was added as an unnamed lambda, so its delegate is fetched from the
    // loaded list to remove it. That takes away the listener in front of the weak one.
    signal.RemoveListener(signal.Listener.Load()[0]);
    signal.Dispatch(2);
    victim.reset();
    signal.Dispatch(3);
    // Logs nothing, as the target is dead. A set with a single listener must make the check as
    // well.
    alone.Dispatch(3);
    signal.RemoveAllListeners();
    signal.AddListener(IntCallback::Bind(plain, &Recorder::OnValue));
    signal.Dispatch(4);

    EXPECT_EQ(log, (Log{"victim:0", "first:1", "victim:1", "plain:1", "victim:2", "plain:2", "plain:3", "plain:4"}));
}

TEST(ListenerSetLifetimeTest, AListenerMayDestroyTheSignalItListensTo)
{
    for (const bool inlined : {false, true})
    {
        Log log;
        auto signal = std::make_unique<IntSignal>();
        auto survivor = MakeObject<Recorder>(log, "after");
        // Tells whether the set's strong reference is gone once the signal has been destroyed and
        // the walk has ended.
        const Weak<Recorder> watch = survivor;
        // Destroys the signal in the middle of its own dispatch. Invoke then reports false to
        // DispatchWalk, which returns without touching a member again, so the once-listener added
        // below is not reached.
        signal->AddListener(IntCallback([&](int) { signal.reset(); }));
        signal->AddListener(IntCallback::Bind(survivor, &Recorder::OnValue));
        signal->AddOnce(IntCallback([&](int) { log.push_back("once"); }));
        // Leaves the listener in the set as the only owner, so the walk itself has to keep the
        // target alive until it is called.
        survivor.reset();

        if (inlined)
            signal->DispatchInline(1);
        else
            signal->Dispatch(1);

        EXPECT_EQ(signal, nullptr) << inlined;
        EXPECT_EQ(log, (Log{"after:1"})) << "the walk under way ends; the rest of the dispatch does not run";
        EXPECT_TRUE(watch.expired()) << "what the destroyed set held went with the walk";
    }
}

// Destroyed by the listener of a walk nested in another of the same set, the set leaves both walks alone: each ends
// its own walk over what it read.
TEST(ListenerSetLifetimeTest, AListenerOfANestedWalkMayDestroyTheSignal)
{
    for (const bool inlined : {false, true})
    {
        Log log;
        auto signal = std::make_unique<IntSignal>();
        // Reads `signal` at the moment of the call, so it may be used only while the signal still
        // exists: for the outer raise and for the nested one before the reset.
        const auto raise = [&](int value) {
            if (inlined)
                signal->DispatchInline(value);
            else
                signal->Dispatch(value);
        };
        // Value 1 starts the nested walk and value 2, inside that walk, destroys the signal while
        // both walks are under way.
        signal->AddListener(IntCallback([&](int value) {
            log.push_back("first:" + std::to_string(value));
            if (value == 1)
                raise(2);
            else
                signal.reset();
        }));
        signal->AddListener(IntCallback([&](int value) { log.push_back("second:" + std::to_string(value)); }));

        raise(1);

        EXPECT_EQ(signal, nullptr) << inlined;
        // After the reset the inner walk goes on to "second:2", and then the outer one resumes
        // with "second:1". Each still has its full list of two.
        EXPECT_EQ(log, (Log{"first:1", "first:2", "second:2", "second:1"})) << inlined;
    }
}

TEST(ListenerSetLoadTest, LoadAnswersTheSameListUntilAChangeAndTheVeryListStored)
{
    ListenerSet<void()> set;
    const Delegate<void()> first([] {});
    const Delegate<void()> second([] {});
    set.Add(first);
    // Kept across the following Add to show that a later change makes a new list and leaves this
    // one with its single entry.
    const auto loaded = set.Load();
    EXPECT_EQ(set.Load(), loaded);
    set.Add(second);
    EXPECT_FALSE(set.Load() == loaded);
    EXPECT_EQ(loaded.Count(), 1) << "a loaded list never changes";

    const DelegateList<void()> stored({second, first});
    set.Store(stored);
    EXPECT_EQ(set.Load(), stored);
    // Update passes the current list to the function and stores what it returns. Taking `second`
    // out of {second, first} leaves `first` alone.
    set.Update([&](const DelegateList<void()>& current) { return current.Remove(second); });
    ASSERT_EQ(set.Load().Count(), 1);
    EXPECT_EQ(set.Load()[0], first);
}

// A signal whose one listener is a recorder's method, and the question whether it calls that listener alone.
class SignalOfOneRecorderTest : public testing::Test
{
protected:
    // Adds the listener without dispatching, so every test starts with a set that has no owner
    // yet.
    SignalOfOneRecorderTest() { ListenToRecorder(); }
    // A raw binding: the fixture's own `recorder` keeps the target alive, and it is declared
    // before the signal so that it is destroyed after it.
    void ListenToRecorder() { signal.AddListener(IntCallback::Bind(recorder.get(), &Recorder::OnValue)); }
    bool CallsOnlyTheRecorder() const { return signal.CallsOnly(isRecorder); }

    std::vector<std::string> log;
    const Ptr<Recorder> recorder = MakeObject<Recorder>(log, "r");
    // Checks the method and the target object of a listener directly, so no delegate has to be
    // built for the comparison.
    const std::function<bool(const IntCallback&)> isRecorder = [this](const IntCallback& listener) {
        return listener.IsMethod(recorder.get(), &Recorder::OnValue);
    };
    IntSignal signal;
};

TEST_F(SignalOfOneRecorderTest, CallsOnlyAnswersForTheOwnersThreadAndExactlyOneListenerOfTheSignal)
{
    EXPECT_FALSE(CallsOnlyTheRecorder()) << "before the first walk the set has no owner";
    signal.Dispatch(1);
    EXPECT_TRUE(CallsOnlyTheRecorder());
    // Starts as true so that the false expected below must have come from the other thread's
    // answer. The join makes it fit to read here.
    bool elsewhere = true;
    std::thread([&] { elsewhere = CallsOnlyTheRecorder(); }).join();
    EXPECT_FALSE(elsewhere) << "another thread";
    EXPECT_TRUE(IntCallback::Bind(recorder, &Recorder::OnValue).IsMethod(recorder.get(), &Recorder::OnValue));
    EXPECT_FALSE(IntCallback([](int) {}).IsMethod(recorder.get(), &Recorder::OnValue));

    // One entry for each reason to answer no: a second persistent listener, a once-listener and a
    // base listener. The last two leave the persistent set at exactly one and are caught by
    // HasOtherListeners.
    const std::vector<std::pair<const char*, std::function<void()>>> breakers = {
        {"a second listener", [&] { signal.AddListener(IntCallback([](int) {})); }},
        {"a once-listener", [&] { signal.AddOnce(IntCallback([](int) {})); }},
        {"a base listener",
         [&] { signal.AddListener(BaseSignalListener([](IBaseSignal&, const std::vector<Any>&) {})); }},
    };
    for (const auto& [name, add] : breakers)
    {
        add();
        EXPECT_FALSE(CallsOnlyTheRecorder()) << name;
        signal.RemoveAllListeners();
        // The set stays owned by the test thread when it is emptied, so the answer is true again
        // without another dispatch.
        ListenToRecorder();
        EXPECT_TRUE(CallsOnlyTheRecorder()) << "after " << name;
    }
    const auto other = MakeObject<Recorder>(log, "o");
    // There is still exactly one listener, with the same method, so only the target can make the
    // answer false.
    signal.Listener.Store(DelegateList<void(int)>(IntCallback::Bind(other.get(), &Recorder::OnValue)));
    EXPECT_FALSE(CallsOnlyTheRecorder()) << "another target";
}

// The remembered answer lasts exactly as long as the listeners it was learnt from: every change moves the count, and
// the answer after it is the walk's again.
TEST_F(SignalOfOneRecorderTest, ARememberedCallsOnlyGoesStaleWithEveryChangeOfTheListeners)
{
    // The caller keeps this value between questions. It changes only when a full check answers
    // true, so the failed questions below must leave it as it is.
    uint64_t verifiedAt = BaseSignal::NotVerified;
    const IntSignal unheard;
    EXPECT_FALSE(unheard.CallsOnly(isRecorder, verifiedAt)) << "a signal without listeners calls nobody";
    const auto callsOnly = [&] { return signal.CallsOnly(isRecorder, verifiedAt); };
    EXPECT_FALSE(callsOnly()) << "before the first walk the set has no owner";
    EXPECT_EQ(verifiedAt, BaseSignal::NotVerified);
    signal.Dispatch(1);
    ASSERT_TRUE(callsOnly());
    EXPECT_NE(verifiedAt, BaseSignal::NotVerified);
    // Here the other thread does get true, unlike in the test above: the count still matches, so
    // CallsOnly returns before it asks HoldsOnly, which depends on the owner.
    bool elsewhere = false;
    std::thread([&] { elsewhere = signal.CallsOnly(isRecorder, verifiedAt); }).join();
    EXPECT_TRUE(elsewhere) << "the remembered answer reads no listener";

    const IntCallback recorderCallback = IntCallback::Bind(recorder.get(), &Recorder::OnValue);
    const IntCallback other([](int) {});
    const BaseSignalListener base([](IBaseSignal&, const std::vector<Any>&) {});
    // `make` must turn the answer to false, and `undo` takes that change back in the way a caller
    // would.
    struct Change
    {
        const char* name;
        std::function<void()> make;
        std::function<void()> undo;
    };
    // Rows about once and base listeners are caught before the count is compared, as CallsOnly
    // asks HasOtherListeners first. The other rows change the persistent listeners and so must
    // move the count. The once-listener is undone by a dispatch, because running the
    // once-listeners empties them.
    const std::vector<Change> changes = {
        {"a second listener", [&] { signal.AddListener(other); }, [&] { signal.RemoveListener(other); }},
        {"a raw duplicate", [&] { signal.Listener.Add(recorderCallback); },
         [&] { signal.Listener.Remove(recorderCallback); }},
        {"a once-listener", [&] { signal.AddOnce(other); }, [&] { signal.Dispatch(2); }},
        {"a base listener", [&] { signal.AddListener(base); }, [&] { signal.RemoveListener(base); }},
        {"a once base listener", [&] { signal.OnceBaseListener.Add(base); }, [&] { signal.RemoveOnce(base); }},
        {"another target stored", [&] { signal.Listener.Store(DelegateList<void(int)>(other)); },
         [&] { signal.Listener.Store(DelegateList<void(int)>(recorderCallback)); }},
        {"an update adding one",
         [&] { signal.Listener.Update([&](const DelegateList<void(int)>& current) { return current.Add(other); }); },
         [&] {
             signal.Listener.Update([&](const DelegateList<void(int)>& current) { return current.Remove(other); });
         }},
        {"the listener removed", [&] { signal.RemoveListener(recorderCallback); }, [&] { ListenToRecorder(); }},
        {"all cleared", [&] { signal.RemoveAllListeners(); }, [&] { ListenToRecorder(); }},
        {"another target in its place",
         [&] {
             signal.RemoveListener(recorderCallback);
             signal.AddListener(other);
         },
         [&] {
             signal.RemoveListener(other);
             ListenToRecorder();
         }},
    };
    for (const Change& change : changes)
    {
        // The count behind the last true answer, compared at the end of the round with the newly
        // learnt one.
        const uint64_t before = verifiedAt;
        change.make();
        EXPECT_FALSE(callsOnly()) << change.name;
        // Undone, the set may keep a removed slot, for which the walk's answer is still false.
        change.undo();
        // Does not expect a fixed value; it only asks that the remembering form agrees with the
        // plain form, which remembers nothing.
        EXPECT_EQ(callsOnly(), signal.CallsOnly(isRecorder)) << "after " << change.name;
        // Brings the signal back to one fresh listener, whatever the undo left behind, so that
        // each row starts from the same state.
        signal.RemoveAllListeners();
        ListenToRecorder();
        EXPECT_TRUE(callsOnly()) << "listening again after " << change.name;
        // The listener is the same as before the change, but the count must not return to its old
        // value; otherwise an old remembered answer could pass for a list it was not learnt from.
        EXPECT_NE(verifiedAt, before) << change.name << ": learnt again";
    }
    // Drops the lines of the earlier dispatches. The single "r:3" then shows that no row left a
    // listener behind.
    log.clear();
    signal.Dispatch(3);
    EXPECT_EQ(log, (std::vector<std::string>{"r:3"}));
}

// A dispatch tells by one count that the once-listeners and both base listener sets are empty: every way of changing
// them keeps that count, through compaction and an emptied once-set alike.
TEST_F(SignalOfOneRecorderTest, OnceAndBaseListenersAreCountedThroughEveryChange)
{
    // Makes the test thread the owner, so that from here on a false answer points to the once or
    // base listeners.
    signal.Dispatch(0);
    ASSERT_TRUE(CallsOnlyTheRecorder());

    int baseCalls = 0;
    const BaseSignalListener base([&](IBaseSignal&, const std::vector<Any>&) { ++baseCalls; });
    std::vector<Ptr<Recorder>> targets;
    std::vector<IntCallback> many;
    // 40 listeners, the same size the parameterized tests use for their large sets.
    for (int index = 0; index < 40; ++index)
    {
        targets.push_back(MakeObject<Recorder>(log, "m"));
        many.push_back(IntCallback::Bind(targets.back(), &Recorder::OnValue));
    }
    // Each entry empties what the entry of the same index in `adds` has put in, so the two lists
    // must keep the same length and order.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a once-listener removed", [&] { signal.OnceListener.Remove(many[0]); }},
        {"once-listeners cleared", [&] { signal.OnceListener.Clear(); }},
        {"once-listeners run", [&] { signal.Dispatch(1); }},
        {"a base listener removed", [&] { signal.BaseListener.Remove(base); }},
        {"base listeners stored empty", [&] { signal.BaseListener.Store({}); }},
        {"once base listeners run", [&] { signal.Dispatch(2); }},
    };
    const std::vector<std::function<void()>> adds = {
        [&] { signal.OnceListener.Add(many[0]); },
        [&] { signal.OnceListener.Store(DelegateList<void(int)>(std::vector<IntCallback>(many.begin(), many.end()))); },
        [&] { signal.AddOnce(many[1]); },
        [&] { signal.BaseListener.Add(base); },
        [&] { signal.BaseListener.Store(BaseSignal::BaseListenerSet::List(base)); },
        [&] { signal.OnceBaseListener.Add(base); },
    };
    for (size_t index = 0; index < changes.size(); ++index)
    {
        adds[index]();
        // Each addition must be noticed however it was made: by Add, by AddOnce or by storing a
        // whole list of 40 at once.
        EXPECT_FALSE(CallsOnlyTheRecorder()) << "before " << changes[index].first;
        changes[index].second();
        EXPECT_TRUE(CallsOnlyTheRecorder()) << changes[index].first;
    }
    // Only the last change dispatches while a base listener is present. The two before it are
    // taken out without a dispatch, so the expected number is 1.
    EXPECT_EQ(baseCalls, 1) << "the once base listener ran once";

    // Removed one by one, the once-listeners are compacted on the way: the count follows to none.
    for (const IntCallback& listener : many)
        signal.OnceListener.Add(listener);
    // The answer has to stay false down to the last listener: with index 39 one is still there,
    // and only after its removal may it turn true.
    for (size_t index = 0; index < many.size(); ++index)
    {
        EXPECT_FALSE(CallsOnlyTheRecorder()) << index << " removed";
        signal.OnceListener.Remove(many[index]);
    }
    EXPECT_TRUE(CallsOnlyTheRecorder());
    log.clear();
    signal.Dispatch(3);
    // A once-listener left over would add an "m:3" line after it.
    EXPECT_EQ(log, (std::vector<std::string>{"r:3"}));
}

// The first walk claims the set for its thread; an inlined dispatch of another thread takes the other threads' way and
// still calls every listener, direct or weak.
TEST(ListenerSetConcurrencyTest, AnInlinedDispatchOfAThreadThatDoesNotOwnTheSetCallsEveryListener)
{
    Log log;
    IntSignal signal;
    auto weakTarget = MakeObject<Recorder>(log, "weak");
    signal.AddListener(IntCallback([&](int value) { log.push_back("direct:" + std::to_string(value)); }));
    // This is the first walk, so the set belongs to a thread that has already ended, and every
    // later dispatch here comes from a thread that is not the owner. The join also keeps the two
    // threads from writing to the log at the same time.
    std::thread([&] { signal.DispatchInline(1); }).join();
    signal.DispatchInline(2);
    // Joins after the set has been claimed, so the dispatch of a thread that is not the owner has
    // to handle a weak listener beside a direct one.
    signal.AddListener(IntCallback::BindWeak(weakTarget, &Recorder::OnValue));
    signal.DispatchInline(3);

    EXPECT_EQ(log, (Log{"direct:1", "direct:2", "direct:3", "weak:3"}));
    EXPECT_FALSE(signal.CallsOnly([](const IntCallback&) { return true; })) << "the test thread does not own the set";
}

TEST(ListenerSetConcurrencyTest, AnotherThreadDispatchesWhileTheOwnerChangesTheSet)
{
    Signal<int> signal;
    // Atomic, because the kept listener runs on both threads at once.
    std::atomic<long> calls{0};
    const Signal<int>::Callback kept([&calls](int) { calls.fetch_add(1, std::memory_order_relaxed); });
    signal.AddListener(kept);
    // Must come before the second thread starts, or that thread could make the first walk and
    // become the owner. The call it counts is wiped on the next line.
    signal.Dispatch(0); // the test thread owns the set
    calls = 0;

    constexpr int rounds = 2000;
    std::atomic<bool> done{false};
    std::thread dispatcher([&] {
        while (!done.load())
            signal.Dispatch(1);
    });
    // Listeners that do nothing: they are here only to change the set while the other thread walks
    // it, and they do not add to the count.
    std::vector<Signal<int>::Callback> churn;
    for (int index = 0; index < 64; ++index)
        churn.push_back(Signal<int>::Callback([](int) {}));
    for (int round = 0; round < rounds; ++round)
    {
        const auto& callback = churn[static_cast<std::size_t>(round) % churn.size()];
        signal.AddListener(callback);
        signal.Dispatch(2);
        // Every third round leaves its listener in, so the set grows and shrinks. Round 0 keeps
        // entry 0; round 64 comes back to it, its AddListener finds it already there, and as 64 %
        // 3 is 1 it is then removed.
        if (round % 3 != 0)
            signal.RemoveListener(callback);
    }
    // Set before the join, since the dispatcher loops until it sees it.
    done = true;
    dispatcher.join();

    // A lower bound only: the owner alone makes 2000 calls, and the other thread adds a number
    // that depends on timing.
    EXPECT_GE(calls.load(), rounds) << "every dispatch of the owner reached the kept listener";
    calls = 0;
    signal.Dispatch(3);
    // With one thread left the number is exact. Whatever churn listeners remain do not count, and
    // the kept one must still be in the set exactly once.
    EXPECT_EQ(calls.load(), 1);
}

} // namespace ListenerSetTests
