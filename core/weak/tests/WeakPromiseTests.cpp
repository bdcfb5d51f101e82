/*
 * Tests a promise that is settled once, by Dispatch with values or by ReportFail with an error,
 * and holds its listeners weakly until then. A journal shows the order of a settlement: then or
 * fail listeners, newest first, then finally listeners, after which the listeners are removed.
 * ListenerCount sees then-listeners alone, so the other kinds are checked by whether they write.
 * The last group lets listeners drop the only reference to their own promise while it is calling
 * them, which works because the promise holds itself during the call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/weak/WeakPromise.h"
#include "core/weak/tests/Listeners.h"
#include "platform/diagnostics/Exceptions.h"

using Vesk::Core::Pomises::WeakPromise;
using WeakTests::Listener;
using Callback = Engine::Delegate<void()>;
using ValueCallback = Engine::Delegate<void(int)>;
using ProgressCallback = Engine::Delegate<void(float)>;
using FailCallback = Engine::Delegate<void(std::exception_ptr)>;
using Engine::PromiseState;
using ::testing::ElementsAre;

namespace
{

std::exception_ptr Error(const std::string& message) { return std::make_exception_ptr(std::runtime_error(message)); }

class WeakPromiseTest : public ::testing::Test
{
protected:
    Engine::Ptr<Listener> Make(const std::string& tag) { return Engine::MakeObject<Listener>(tag, journal); }

    /// Adds A's then, fail, finally and progress listeners.
    void ListenWithA(WeakPromise<int>& target)
    {
        // The four methods write different texts, such as A 5, A fail boom, A and A progress
        // 0.500000, so one journal entry tells which kind of listener ran.
        target.Then(ValueCallback::Bind(a, &Listener::OnValue));
        target.Fail(FailCallback::Bind(a, &Listener::OnFail));
        target.Finally(Callback::Bind(a, &Listener::OnEvent));
        target.Progress(ProgressCallback::Bind(a, &Listener::OnProgress));
    }

    std::vector<std::string> journal;
    Engine::Ptr<WeakPromise<int>> promise = Engine::MakeObject<WeakPromise<int>>();
    Engine::Ptr<Listener> a = Make("A");
    Engine::Ptr<Listener> b = Make("B");
};

TEST_F(WeakPromiseTest, ANewPromiseIsPendingWithDefaultValues)
{
    EXPECT_EQ(promise->State(), PromiseState::Pending);
    EXPECT_EQ(std::get<0>(promise->GetValues()), 0);
    EXPECT_EQ(promise->ListenerCount(), 0);
}

TEST_F(WeakPromiseTest, DispatchCallsThenOnceAndASecondDispatchChangesNothing)
{
    promise->Then(ValueCallback::Bind(a, &Listener::OnValue));
    promise->Dispatch(5);
    // The promise is no longer pending, so Dispatch returns before it touches the stored values
    // and 5 stays.
    promise->Dispatch(6);
    EXPECT_THAT(journal, ElementsAre("A 5"));
    EXPECT_EQ(promise->State(), PromiseState::Fulfilled);
    EXPECT_EQ(std::get<0>(promise->GetValues()), 5);
}

TEST_F(WeakPromiseTest, SettlementCallsThenThenFinallyThenRemovesEveryListener)
{
    ListenWithA(*promise);
    promise->Then(ValueCallback::Bind(b, &Listener::OnValue));
    promise->Finally(Callback::Bind(b, &Listener::OnEvent));
    // Counts the then-listeners of A and B; the four fail, finally and progress listeners also
    // stored are not included.
    EXPECT_EQ(promise->ListenerCount(), 2);
    promise->Dispatch(5);
    EXPECT_THAT(journal, ElementsAre("B 5", "A 5", "B", "A"));
    EXPECT_EQ(promise->ListenerCount(), 0);
    journal.clear();
    promise->ReportProgress(0.25f);
    EXPECT_TRUE(journal.empty()) << "settlement removed the progress listener too";
}

TEST_F(WeakPromiseTest, LateListenersOfASettledPromiseAreAnsweredAtOnce)
{
    promise->Dispatch(5);
    // Then on a fulfilled promise also runs the finally step, which finds nothing stored here; B
    // is called by its own Finally below.
    promise->Then(ValueCallback::Bind(a, &Listener::OnValue));
    promise->Finally(Callback::Bind(b, &Listener::OnEvent));
    // Answered at once, so even a lambda is accepted.
    int lambdaValue = 0;
    promise->Then(ValueCallback([&lambdaValue](int value) { lambdaValue = value; }));
    EXPECT_THAT(journal, ElementsAre("A 5", "B"));
    EXPECT_EQ(lambdaValue, 5);
    EXPECT_EQ(promise->ListenerCount(), 0) << "late listeners are never stored";
}

TEST_F(WeakPromiseTest, AFailedPromiseIgnoresThenAndAnswersFailAndFinallyAtOnce)
{
    promise->ReportFail(Error("boom"));
    EXPECT_EQ(promise->State(), PromiseState::Failed);
    // Dropped for good: the values can no longer come, so it is neither stored nor called.
    promise->Then(ValueCallback::Bind(a, &Listener::OnValue));
    EXPECT_EQ(promise->ListenerCount(), 0);
    promise->Fail(FailCallback::Bind(a, &Listener::OnFail));
    promise->Finally(Callback::Bind(b, &Listener::OnEvent));
    EXPECT_THAT(journal, ElementsAre("A fail boom", "B"));
}

TEST_F(WeakPromiseTest, ReportFailCallsFailThenFinallyThenRemovesEveryListener)
{
    ListenWithA(*promise);
    promise->ReportFail(Error("boom"));
    EXPECT_THAT(journal, ElementsAre("A fail boom", "A"));
    EXPECT_EQ(promise->ListenerCount(), 0);
    // Only a pending promise can be fulfilled, so neither A's then-listener nor a second finally
    // call follows.
    promise->Dispatch(5);
    EXPECT_EQ(promise->State(), PromiseState::Failed) << "a dispatch after a failure does nothing";
    EXPECT_THAT(journal, ElementsAre("A fail boom", "A"));
}

TEST_F(WeakPromiseTest, FailingAFulfilledPromiseKeepsItsResult)
{
    promise->Dispatch(5);
    // Neither this listener nor the late error has an effect: the first settlement decides, and 5
    // is kept for later Then calls.
    promise->Fail(FailCallback::Bind(a, &Listener::OnFail));
    promise->ReportFail(Error("late"));
    EXPECT_EQ(promise->State(), PromiseState::Fulfilled);
    EXPECT_EQ(std::get<0>(promise->GetValues()), 5);
    promise->Then(ValueCallback::Bind(b, &Listener::OnValue));
    EXPECT_THAT(journal, ElementsAre("B 5")) << "no fail listener runs, late Then still gets the value";
}

TEST_F(WeakPromiseTest, TheStateIsSetBeforeAnyListenerRuns)
{
    /// Notes the promise's state when called.
    class StateProbe : public Engine::Object
    {
    public:
        explicit StateProbe(WeakPromise<int>& target) : _target(target) {}
        void OnValue(int) { seen.push_back(_target.State()); }
        void OnFail(std::exception_ptr) { seen.push_back(_target.State()); }
        std::vector<PromiseState> seen;

    private:
        WeakPromise<int>& _target;
    };
    // Two promises, as one can settle one way only. They are declared before the probes, which
    // hold references to them.
    auto fulfilled = Engine::MakeObject<WeakPromise<int>>();
    auto failed = Engine::MakeObject<WeakPromise<int>>();
    auto probe = Engine::MakeObject<StateProbe>(*fulfilled);
    auto failProbe = Engine::MakeObject<StateProbe>(*failed);
    fulfilled->Then(ValueCallback::Bind(probe, &StateProbe::OnValue));
    failed->Fail(FailCallback::Bind(failProbe, &StateProbe::OnFail));
    fulfilled->Dispatch(1);
    failed->ReportFail(Error("x"));
    EXPECT_THAT(probe->seen, ElementsAre(PromiseState::Fulfilled));
    EXPECT_THAT(failProbe->seen, ElementsAre(PromiseState::Failed));
}

TEST_F(WeakPromiseTest, AReleasedThenListenerIsNeitherCountedNorCalled)
{
    promise->Then(ValueCallback::Bind(a, &Listener::OnValue));
    promise->Then(ValueCallback::Bind(b, &Listener::OnValue));
    EXPECT_EQ(promise->ListenerCount(), 2);
    Engine::Weak<Listener> watch = a;
    a.reset();
    EXPECT_TRUE(watch.expired()) << "the promise must not keep its listener alive";
    EXPECT_EQ(promise->ListenerCount(), 1);
    promise->Dispatch(5);
    EXPECT_THAT(journal, ElementsAre("B 5"));
}

TEST_F(WeakPromiseTest, TheSameListenerAddedTwiceRunsOnce)
{
    promise->Then(ValueCallback::Bind(a, &Listener::OnValue));
    // A weak binding of the same method and object equals the strong one above, so the unique
    // registration refuses it.
    promise->Then(ValueCallback::BindWeak(a, &Listener::OnValue));
    promise->Finally(Callback::Bind(a, &Listener::OnEvent));
    promise->Finally(Callback::Bind(a, &Listener::OnEvent));
    EXPECT_EQ(promise->ListenerCount(), 1);
    promise->Dispatch(5);
    EXPECT_THAT(journal, ElementsAre("A 5", "A"));
}

TEST_F(WeakPromiseTest, RemoveListenerDropsAThenListener)
{
    const ValueCallback listener = ValueCallback::Bind(a, &Listener::OnValue);
    promise->Then(listener);
    promise->RemoveListener(listener);
    EXPECT_EQ(promise->ListenerCount(), 0);
    promise->Dispatch(5);
    EXPECT_TRUE(journal.empty());
}

TEST_F(WeakPromiseTest, ProgressIsPassedOnUnchangedInEveryState)
{
    struct Case
    {
        const char* name;
        void (*settle)(WeakPromise<int>&);
    };
    const Case cases[] = {
        {"pending", [](WeakPromise<int>&) {}},
        {"fulfilled", [](WeakPromise<int>& p) { p.Dispatch(1); }},
        {"failed", [](WeakPromise<int>& p) { p.ReportFail(Error("x")); }},
    };
    for (const Case& c : cases)
    {
        journal.clear();
        auto target = Engine::MakeObject<WeakPromise<int>>();
        // Settled before the progress listener is added, because the finally step removes the
        // listeners stored so far and the later reports would reach no one.
        c.settle(*target);
        target->Progress(ProgressCallback::Bind(a, &Listener::OnProgress));
        target->ReportProgress(0.5f);
        target->ReportProgress(-3.0f);
        EXPECT_THAT(journal, ElementsAre("A progress 0.500000", "A progress -3.000000")) << c.name;
    }
}

TEST_F(WeakPromiseTest, RemovedProgressAndFailListenersAreNotReached)
{
    ListenWithA(*promise);
    // The two removals take away two of A's four listeners. The then-listener stays but is not
    // called on a failure, which leaves the finally listener.
    promise->RemoveProgressListeners();
    promise->RemoveFailListeners();
    promise->ReportProgress(0.5f);
    promise->ReportFail(Error("boom"));
    EXPECT_THAT(journal, ElementsAre("A")) << "only the finally listener is left";
}

TEST_F(WeakPromiseTest, StoringALambdaWhilePendingIsRefusedAndLeavesThePromiseUnchanged)
{
    int calls = 0;
    // While pending the listener would have to be stored weakly, and a lambda has no target to
    // watch. The throw comes before anything is stored, so the promise can still be settled
    // normally afterwards.
    EXPECT_THROW(promise->Then(ValueCallback([&calls](int) { ++calls; })), Engine::InvalidOperationException);
    EXPECT_THROW(promise->Finally(Callback([&calls] { ++calls; })), Engine::InvalidOperationException);
    EXPECT_EQ(promise->State(), PromiseState::Pending);
    EXPECT_EQ(promise->ListenerCount(), 0);
    promise->Dispatch(5);
    EXPECT_EQ(calls, 0);
}

TEST_F(WeakPromiseTest, AThrowingThenListenerLeavesThePromiseFulfilledWithoutTheFinallyStep)
{
    promise->Then(ValueCallback::Bind(a, &Listener::OnValue));
    // B is added last and so runs first: its exception leaves Dispatch before A's then-listener
    // and before Finally(). The removal of listeners belongs to that skipped step, so both stay
    // counted, while state and value were set before the walk.
    promise->Then(ValueCallback::Bind(b, &Listener::ThrowOnValue));
    promise->Finally(Callback::Bind(a, &Listener::OnEvent));
    EXPECT_THROW(promise->Dispatch(5), std::runtime_error);
    EXPECT_THAT(journal, ElementsAre("B throws"));
    EXPECT_EQ(promise->State(), PromiseState::Fulfilled);
    EXPECT_EQ(std::get<0>(promise->GetValues()), 5);
    EXPECT_EQ(promise->ListenerCount(), 2) << "no listener was removed";
}

TEST_F(WeakPromiseTest, AListenerWhoseTargetDiesDuringTheDispatchIsSkipped)
{
    // This Ptr is the sole owner, since the delegate bound below is a temporary, so resetting it
    // through B's `victim` pointer kills V.
    Engine::Ptr<Listener> victim = Make("V");
    promise->Then(ValueCallback::Bind(a, &Listener::OnValue));
    promise->Then(ValueCallback::Bind(victim, &Listener::OnValue));
    b->victim = &victim;
    promise->Then(ValueCallback::Bind(b, &Listener::ReleaseVictimOnValue));
    promise->Finally(Callback::Bind(a, &Listener::OnEvent));
    // B runs first (added last) and releases V before its turn.
    EXPECT_NO_THROW(promise->Dispatch(5));
    EXPECT_THAT(journal, ElementsAre("B releases", "A 5", "A"));
    EXPECT_EQ(promise->ListenerCount(), 0) << "the finally step ran";
}

TEST_F(WeakPromiseTest, APromiseWithoutValuesRunsItsFinallyStepOnEveryDispatch)
{
    auto empty = Engine::MakeObject<WeakPromise<>>();
    empty->Then(Callback::Bind(a, &Listener::OnEvent));
    empty->Finally(Callback::Bind(b, &Listener::OnEvent));
    empty->Dispatch();
    EXPECT_THAT(journal, ElementsAre("A", "B"));
    // Added after the first settlement to make the second finally step visible: that step removes
    // it, so the report that follows reaches nobody.
    empty->Progress(ProgressCallback::Bind(a, &Listener::OnProgress));
    // A's then-listener and B were removed by the first dispatch, so neither runs again; a promise
    // without values still goes on to the finally step.
    empty->Dispatch();
    empty->ReportProgress(1.0f);
    EXPECT_THAT(journal, ElementsAre("A", "B")) << "the second dispatch only ran the finally step again";
    EXPECT_EQ(empty->State(), PromiseState::Fulfilled);
}

TEST_F(WeakPromiseTest, CarriesFourValuesAndServesTheLibraryInterface)
{
    auto four = Engine::MakeObject<WeakPromise<int, std::string, double, bool>>();
    Engine::IPromise<int, std::string, double, bool>& asInterface = *four;
    asInterface.Then(Engine::Delegate<void(int, std::string, double, bool)>::Bind(a, &Listener::OnFour));
    asInterface.Dispatch(1, "x", 2.0, true);
    Engine::IBasePromise& asBase = *four;
    EXPECT_EQ(asBase.State(), PromiseState::Fulfilled);
    EXPECT_THAT(journal, ElementsAre("A 1x2T"));
}

} // namespace

namespace
{

/// Holds the only reference to a promise and drops it from inside its own listeners.
class PromiseOwner : public Engine::Object
{
public:
    // The sole reference to the promise: the listeners below reset it, which would destroy the
    // promise in the middle of its own settlement if nothing else held it.
    Engine::Ptr<WeakPromise<int>> owned = Engine::MakeObject<WeakPromise<int>>();
    std::vector<std::string> calls;

    void OnValue(int value)
    {
        calls.push_back("then " + std::to_string(value));
        owned.reset();
    }
    void OnFail(std::exception_ptr)
    {
        calls.push_back("fail");
        owned.reset();
    }
    void OnFinally()
    {
        calls.push_back("finally");
        owned.reset();
    }
};

TEST(WeakPromiseOwnershipTest, AListenerMayReleaseTheLastReferenceToThePromiseItListensTo)
{
    // Each row drops the promise from a different listener while the promise is still settling.
    struct Row
    {
        const char* name;
        // Gets the owner both as an object, to reach its promise, and as a Ptr, to which the
        // listener is bound.
        void (*listen)(PromiseOwner&, const Engine::Ptr<PromiseOwner>&);
        void (*settle)(WeakPromise<int>&);
        std::vector<std::string> expected;
    };
    const std::vector<Row> rows = {
        {"then on dispatch",
         [](PromiseOwner& o, const Engine::Ptr<PromiseOwner>& self) {
             o.owned->Then(ValueCallback::Bind(self, &PromiseOwner::OnValue));
         },
         [](WeakPromise<int>& p) { p.Dispatch(5); },
         {"then 5"}},
        {"finally on dispatch",
         [](PromiseOwner& o, const Engine::Ptr<PromiseOwner>& self) {
             o.owned->Finally(Callback::Bind(self, &PromiseOwner::OnFinally));
         },
         [](WeakPromise<int>& p) { p.Dispatch(5); },
         {"finally"}},
        {"fail on report",
         [](PromiseOwner& o, const Engine::Ptr<PromiseOwner>& self) {
             o.owned->Fail(FailCallback::Bind(self, &PromiseOwner::OnFail));
         },
         [](WeakPromise<int>& p) { p.ReportFail(Error("boom")); },
         {"fail"}},
    };
    for (const Row& row : rows)
    {
        auto owner = Engine::MakeObject<PromiseOwner>();
        row.listen(*owner, owner);
        // A raw pointer, since a second Ptr would keep the promise alive and the listener's reset
        // would no longer drop the last reference. It must not be used after the settle call, when
        // the promise is gone.
        WeakPromise<int>* raw = owner->owned.get();
        row.settle(*raw);
        EXPECT_EQ(owner->calls, row.expected) << row.name;
        EXPECT_EQ(owner->owned, nullptr) << row.name;
    }
}

TEST(WeakPromiseOwnershipTest, ALateListenerMayReleaseTheLastReferenceToASettledPromise)
{
    auto thenOwner = Engine::MakeObject<PromiseOwner>();
    // Settled with no listeners, so nothing resets `owned` yet; the release happens later, inside
    // Then.
    thenOwner->owned->Dispatch(7);
    WeakPromise<int>* fulfilled = thenOwner->owned.get();
    // Then calls the listener at once, the listener resets `owned`, and Then still has its finally
    // step to run on the promise. Its own Ptr holds the promise until it returns.
    fulfilled->Then(ValueCallback::Bind(thenOwner, &PromiseOwner::OnValue));
    EXPECT_EQ(thenOwner->calls, std::vector<std::string>{"then 7"});

    auto failOwner = Engine::MakeObject<PromiseOwner>();
    failOwner->owned->ReportFail(Error("boom"));
    WeakPromise<int>* failed = failOwner->owned.get();
    // The same course on the failing side: Fail answers the late listener at once, and that
    // listener drops the last reference.
    failed->Fail(FailCallback::Bind(failOwner, &PromiseOwner::OnFail));
    EXPECT_EQ(failOwner->calls, std::vector<std::string>{"fail"});
}

} // namespace
