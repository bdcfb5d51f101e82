/*
 * Tests waits for a service that do not keep the waiting object alive, first on WeakServiceWaits
 * alone and then through the root object. A wait is either a promise shared by the waiters of one
 * service type or a callback bound to an object; Resolve fulfils the promise first and runs the
 * callbacks after it. The waiters write to a journal, so order, duplicates and skipped waiters all
 * show up in one comparison.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "core/globalmanager/WeakServiceWaits.h"
#include "core/testing/GameTestSupport.h"

namespace WeakServiceWaitsTests
{

using ::testing::ElementsAre;
using Vesk::Core::GlobalManager::AGame;
using Vesk::Core::GlobalManager::WeakServiceWaits;

/// A service interface.
class IClock
{
public:
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};

/// A service registered under IClock.
class Clock : public Engine::Object, public IClock
{
public:
    explicit Clock(int now) : _now(now) {}
    int Now() const override { return _now; }

private:
    int _now;
};

/// Another service type, to show that waits are kept per type.
class Other : public Engine::Object
{
};

using ClockCallback = WeakServiceWaits::Callback<IClock>;

/// Waits for the clock and notes what it gets.
class Waiter : public Engine::Object
{
public:
    Waiter(std::string tag, std::vector<std::string>& journal) : _tag(std::move(tag)), _journal(&journal) {}
    void OnClock(Engine::Ptr<IClock> clock) { _journal->push_back(_tag + " " + std::to_string(clock->Now())); }
    // Serves as a listener that fails and, in the cancel test, as a callback that was never added.
    void OnClockThrow(Engine::Ptr<IClock>) { throw std::runtime_error("waiter failed"); }
    /// Begins a new weak wait for the clock from inside a listener.
    void OnClockWaitAgain(Engine::Ptr<IClock> clock)
    {
        // Notes the call before waiting again. The new wait is bound to OnClock and not to this
        // method, so the chain ends after one more registration.
        OnClock(clock);
        if (waits)
            waits->OnServiceWeak<IClock>(nullptr, ClockCallback::Bind(this, &Waiter::OnClock));
    }

    WeakServiceWaits* waits = nullptr;

private:
    std::string _tag;
    std::vector<std::string>* _journal;
};

// The waits are stored by type, so the type-erased calls Resolve, HasPendingPromise and
// HasPendingCallbacks need the key that the templated calls derive from IClock.
const std::type_index ClockKey(typeid(IClock));

class WeakServiceWaitsTest : public ::testing::Test
{
protected:
    Engine::Ptr<Waiter> Make(const std::string& tag) { return Engine::MakeObject<Waiter>(tag, journal); }
    // Plays the part of the registry, which hands over the key and the service when one is
    // registered.
    void Register() { waits.Resolve(ClockKey, Engine::Any(clock)); }

    // Declared before the waiters, because members are initialized in this order and Make gives
    // each waiter a pointer to the journal.
    std::vector<std::string> journal;
    WeakServiceWaits waits;
    Engine::Ptr<IClock> clock = Engine::MakeObject<Clock>(7);
    Engine::Ptr<Waiter> a = Make("A");
    Engine::Ptr<Waiter> b = Make("B");
};

TEST_F(WeakServiceWaitsTest, WaitersOfOneTypeShareOnePendingPromiseThatRegistrationFulfils)
{
    // The argument is the service registered at present. Null means there is none yet, so the wait
    // becomes pending; passing the clock, as further down, gives a resolved promise.
    auto first = waits.WhenServiceWeak<IClock>(nullptr);
    auto second = waits.WhenServiceWeak<IClock>(nullptr);
    EXPECT_EQ(first, second);
    first->Then(ClockCallback::Bind(a, &Waiter::OnClock));
    second->Then(ClockCallback::Bind(b, &Waiter::OnClock));

    Register();
    // The expected order is the reverse of the order in which the listeners were added: B came
    // last and is journaled first.
    EXPECT_THAT(journal, ElementsAre("B 7", "A 7"));
    EXPECT_FALSE(waits.HasPendingPromise(ClockKey)) << "forgotten once resolved";

    // Once registered, every wait gets a new promise that is already resolved.
    auto late = waits.WhenServiceWeak<IClock>(clock);
    EXPECT_NE(late, first);
    EXPECT_EQ(late->State(), Engine::PromiseState::Fulfilled);
    EXPECT_EQ(std::get<0>(late->GetValues()), clock);
}

TEST_F(WeakServiceWaitsTest, AWaiterReleasedBeforeTheRegistrationIsNotCalled)
{
    // Waits in both ways with the first waiter, so that its release has to silence a promise
    // listener and a callback alike.
    waits.WhenServiceWeak<IClock>(nullptr)->Then(ClockCallback::Bind(a, &Waiter::OnClock));
    waits.OnServiceWeak<IClock>(nullptr, ClockCallback::Bind(a, &Waiter::OnClock));
    waits.OnServiceWeak<IClock>(nullptr, ClockCallback::Bind(b, &Waiter::OnClock));
    Engine::Weak<Waiter> watch = a;
    a.reset();
    EXPECT_TRUE(watch.expired()) << "waiting must not keep the waiter alive";
    Register();
    EXPECT_THAT(journal, ElementsAre("B 7"));
}

TEST_F(WeakServiceWaitsTest, CallbacksRunOncePerRegistrationAfterThePromiseAndAreThenForgotten)
{
    waits.OnServiceWeak<IClock>(nullptr, ClockCallback::Bind(a, &Waiter::OnClock));
    waits.OnServiceWeak<IClock>(nullptr, ClockCallback::Bind(a, &Waiter::OnClock));
    // Added last, yet expected first in the journal, since the promise is resolved before the
    // callbacks run whatever the order of adding.
    waits.WhenServiceWeak<IClock>(nullptr)->Then(ClockCallback::Bind(b, &Waiter::OnClock));
    Register();
    EXPECT_THAT(journal, ElementsAre("B 7", "A 7", "A 7")) << "promise first; duplicate callbacks run twice";
    EXPECT_FALSE(waits.HasPendingCallbacks(ClockKey));
    journal.clear();
    // A second registration finds nothing left to run, so the journal stays empty.
    Register();
    EXPECT_TRUE(journal.empty());
}

TEST_F(WeakServiceWaitsTest, ACallbackForARegisteredServiceRunsAtOnce)
{
    // A service is passed in, so the callback runs inside this call and is not stored for later.
    waits.OnServiceWeak<IClock>(clock, ClockCallback::Bind(a, &Waiter::OnClock));
    EXPECT_THAT(journal, ElementsAre("A 7"));
    EXPECT_FALSE(waits.HasPendingCallbacks(ClockKey));
}

TEST_F(WeakServiceWaitsTest, CancelRemovesACallbackAndIgnoresOneNeverAdded)
{
    EXPECT_NO_THROW(waits.CancelOnServiceWeak<IClock>(ClockCallback::Bind(a, &Waiter::OnClock)));
    waits.OnServiceWeak<IClock>(nullptr, ClockCallback::Bind(a, &Waiter::OnClock));
    waits.OnServiceWeak<IClock>(nullptr, ClockCallback::Bind(b, &Waiter::OnClock));
    waits.CancelOnServiceWeak<IClock>(ClockCallback::Bind(a, &Waiter::OnClock));
    // The bound object matches but the method does not, so the callback of the second waiter stays
    // and still runs. Cancelling needs both to be equal.
    waits.CancelOnServiceWeak<IClock>(ClockCallback::Bind(b, &Waiter::OnClockThrow));
    Register();
    EXPECT_THAT(journal, ElementsAre("B 7"));
}

TEST_F(WeakServiceWaitsTest, WaitsAreKeptPerType)
{
    waits.OnServiceWeak<IClock>(nullptr, ClockCallback::Bind(a, &Waiter::OnClock));
    auto pending = waits.WhenServiceWeak<IClock>(nullptr);
    // Resolves another type while two clock waits are pending. Neither may run or be forgotten.
    waits.Resolve(std::type_index(typeid(Other)), Engine::Any(Engine::MakeObject<Other>()));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(pending->State(), Engine::PromiseState::Pending);
    EXPECT_TRUE(waits.HasPendingCallbacks(ClockKey));
}

TEST_F(WeakServiceWaitsTest, ALambdaCallbackIsRefusedAndNothingIsPending)
{
    // Unlike a callback made with Bind, a lambda names no object to wait on behalf of. The call
    // throws before it stores anything.
    EXPECT_THROW(waits.OnServiceWeak<IClock>(nullptr, ClockCallback([](Engine::Ptr<IClock>) {})),
                 Engine::InvalidOperationException);
    EXPECT_FALSE(waits.HasPendingCallbacks(ClockKey));
}

TEST_F(WeakServiceWaitsTest, AThrowingPromiseListenerLeavesTheCallbacksPending)
{
    waits.WhenServiceWeak<IClock>(nullptr)->Then(ClockCallback::Bind(b, &Waiter::OnClockThrow));
    waits.OnServiceWeak<IClock>(nullptr, ClockCallback::Bind(a, &Waiter::OnClock));
    // The exception passes through Resolve. The promise is resolved first, so the callbacks have
    // not been reached and are still pending afterwards.
    EXPECT_THROW(Register(), std::runtime_error);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(waits.HasPendingCallbacks(ClockKey));
}

TEST_F(WeakServiceWaitsTest, AWaitBegunByAListenerStaysPendingForTheNextRegistration)
{
    a->waits = &waits;
    waits.OnServiceWeak<IClock>(nullptr, ClockCallback::Bind(a, &Waiter::OnClockWaitAgain));
    // The wait that the callback begins during this run must not be served by it, or the journal
    // would have two lines already and nothing would be pending. The next registration serves it.
    Register();
    EXPECT_TRUE(waits.HasPendingCallbacks(ClockKey));
    Register();
    EXPECT_THAT(journal, ElementsAre("A 7", "A 7"));
}

// ---- Through the root object ----

/// Notes every registration it is told of.
class RegistrationJournal : public Engine::Object, public Vesk::Core::GlobalManager::IServiceRegistrationHandler
{
public:
    explicit RegistrationJournal(std::vector<std::string>& journal) : _journal(&journal) {}
    void OnServiceRegistered(const Engine::Any&, std::type_index) override { _journal->push_back("registered"); }
    void OnServiceUnregistered(const Engine::Any&, std::type_index) override {}

private:
    std::vector<std::string>* _journal;
};

class WeakServiceWaitsGameTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        CreateGame<Vesk::Core::GlobalManager::DefaultGame>();
    }

    Engine::Ptr<IClock> clock = Engine::MakeObject<Clock>(7);
    std::vector<std::string> journal;
};

// Pins the order across all kinds of waits: the ordinary promise, the weak promise, the weak
// callbacks, then the registration handlers. The waits are begun in a different order, with the
// ordinary promise last, so the result cannot come from the order of adding.
TEST_F(WeakServiceWaitsGameTest, RegistrationResolvesTheWeakWaitsAfterThePromiseAndBeforeTheHandlers)
{
    auto a = Engine::MakeObject<Waiter>("weak promise", journal);
    auto b = Engine::MakeObject<Waiter>("weak callback", journal);
    auto c = Engine::MakeObject<Waiter>("promise", journal);
    auto released = Engine::MakeObject<Waiter>("released", journal);
    auto handler = Engine::MakeObject<RegistrationJournal>(journal);
    AGame::AddServiceRegistrationHandler(handler);
    auto weakPromise = AGame::WhenServiceWeak<IClock>();
    EXPECT_EQ(weakPromise, AGame::WhenServiceWeak<IClock>());
    weakPromise->Then(ClockCallback::Bind(a, &Waiter::OnClock));
    AGame::OnServiceWeak<IClock>(ClockCallback::Bind(b, &Waiter::OnClock));
    AGame::OnServiceWeak<IClock>(ClockCallback::Bind(released, &Waiter::OnClock));
    // Nothing weak was added for this waiter, so cancelling has no effect, and its ordinary wait
    // on the next line is independent of it.
    AGame::CancelOnServiceWeak<IClock>(ClockCallback::Bind(c, &Waiter::OnClock));
    AGame::WhenService<IClock>()->Then(ClockCallback::Bind(c, &Waiter::OnClock));
    // Drops the waiter while its callback is still pending. No "released" line may appear in the
    // journal.
    released.reset();

    AGame::RegisterService<IClock>(clock);
    EXPECT_THAT(journal, ElementsAre("promise 7", "weak promise 7", "weak callback 7", "registered"));

    auto late = AGame::WhenServiceWeak<IClock>();
    EXPECT_NE(late, weakPromise);
    EXPECT_EQ(late->State(), Engine::PromiseState::Fulfilled);
    journal.clear();
    // The clock is registered by now, so the callback runs inside the call, with no further
    // registration.
    AGame::OnServiceWeak<IClock>(ClockCallback::Bind(b, &Waiter::OnClock));
    EXPECT_THAT(journal, ElementsAre("weak callback 7"));
}

} // namespace WeakServiceWaitsTests
