/*
 * Tests an event that holds its listeners weakly. Listeners write their tags to one journal, so a
 * test registers some, dispatches, and compares the journal to see who ran and in what order.
 * ListenerCount reads the stored entries, dead ones included, while Register, RegisterUnique,
 * LiveListenerCount and Dispatch also drop the dead, so a test that looks for leftovers must read
 * ListenerCount first. The later tests change, re-enter or destroy the event from inside a
 * listener, which works because a dispatch walks the list it took at its start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "core/weak/WeakEvent.h"
#include "core/weak/tests/Listeners.h"
#include "platform/diagnostics/Exceptions.h"

using Vesk::Core::Events::WeakEvent;
using WeakTests::Listener;
using Callback = Engine::Delegate<void()>;
using ::testing::ElementsAre;

namespace
{

class WeakEventTest : public ::testing::Test
{
protected:
    Engine::Ptr<Listener> Make(const std::string& tag) { return Engine::MakeObject<Listener>(tag, journal); }

    // Comes first among the members because the listeners below are built with its address and use
    // it until they are destroyed.
    std::vector<std::string> journal;
    WeakEvent<> event;
    Engine::Ptr<Listener> a = Make("A");
    Engine::Ptr<Listener> b = Make("B");
    Engine::Ptr<Listener> c = Make("C");
};

TEST_F(WeakEventTest, CallsTheMostRecentlyRegisteredListenerFirst)
{
    event.Register(Callback::Bind(a, &Listener::OnEvent));
    event.Register(Callback::Bind(b, &Listener::OnEvent));
    event.Register(Callback::Bind(c, &Listener::OnEvent));
    event.Dispatch();
    EXPECT_THAT(journal, ElementsAre("C", "B", "A"));
}

TEST_F(WeakEventTest, PassesUpToFourArguments)
{
    WeakEvent<int, std::string, double, bool> four;
    four.Register(Engine::Delegate<void(int, std::string, double, bool)>::Bind(a, &Listener::OnFour));
    four.Dispatch(1, "x", 2.0, true);
    EXPECT_THAT(journal, ElementsAre("A 1x2T"));
}

TEST_F(WeakEventTest, DoesNotKeepListenersAlive)
{
    event.Register(Callback::Bind(a, &Listener::OnEvent));
    Engine::Weak<Listener> watch = a;
    a.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(WeakEventTest, AReleasedOrDestroyedListenerIsNotCalledAndIsPrunedByTheNextPruningOperation)
{
    struct Case
    {
        const char* name;
        std::function<void(WeakEvent<>&)> prune;
    };
    const Case cases[] = {
        {"Register", [this](WeakEvent<>& e) { e.Register(Callback::Bind(c, &Listener::OnEvent)); }},
        {"RegisterUnique", [this](WeakEvent<>& e) { e.RegisterUnique(Callback::Bind(c, &Listener::OnEvent)); }},
        {"LiveListenerCount", [](WeakEvent<>& e) { e.LiveListenerCount(); }},
        {"Dispatch", [](WeakEvent<>& e) { e.Dispatch(); }},
    };
    for (const Case& prune : cases)
    {
        // Both ways to die are tried: the last Ptr is released, or the object is marked destroyed
        // while `dying` still holds it.
        for (bool destroyInsteadOfRelease : {false, true})
        {
            WeakEvent<> fresh;
            Engine::Ptr<Listener> dying = Make("dying");
            fresh.Register(Callback::Bind(dying, &Listener::OnEvent));
            fresh.Register(Callback::Bind(b, &Listener::OnEvent));
            if (destroyInsteadOfRelease)
                dying->MarkDestroyed();
            else
                dying.reset();
            EXPECT_EQ(fresh.ListenerCount(), 2) << prune.name << ": counted until pruned";
            prune.prune(fresh);
            // The two register operations add C, which leaves B and C, so 2; the others leave B
            // alone, so 1.
            const int added = std::string(prune.name).starts_with("Register") ? 1 : 0;
            // Read before LiveListenerCount, which prunes too and would hide an operation that had
            // failed to.
            EXPECT_EQ(fresh.ListenerCount(), 1 + added) << prune.name;
            EXPECT_EQ(fresh.LiveListenerCount(), 1 + added) << prune.name;
            // Removes what the Dispatch row wrote, so the search below sees this last dispatch
            // alone.
            journal.clear();
            fresh.Dispatch();
            EXPECT_EQ(std::count(journal.begin(), journal.end(), "dying"), 0) << prune.name;
        }
    }
}

TEST_F(WeakEventTest, UnregisterAndUnregisterAllDoNotPrune)
{
    event.Register(Callback::Bind(a, &Listener::OnEvent));
    event.Register(Callback::Bind(b, &Listener::OnEvent));
    event.Register(Callback::Bind(c, &Listener::OnEvent));
    a.reset();
    // Takes B out of three entries; the dead A and the live C remain, so 2.
    event.Unregister(Callback::Bind(b, &Listener::OnEvent));
    EXPECT_EQ(event.ListenerCount(), 2) << "the dead entry stays until pruned";
    event.UnregisterAll();
    EXPECT_EQ(event.ListenerCount(), 0);
    event.Dispatch();
    EXPECT_TRUE(journal.empty());
}

TEST_F(WeakEventTest, RegisteringTwiceCallsTwiceAndOneUnregisterRemovesBoth)
{
    const Callback handler = Callback::Bind(a, &Listener::OnEvent);
    event.Register(handler);
    event.Register(handler);
    event.Dispatch();
    EXPECT_THAT(journal, ElementsAre("A", "A"));

    event.Unregister(handler);
    EXPECT_EQ(event.ListenerCount(), 0);
    journal.clear();
    event.Dispatch();
    EXPECT_TRUE(journal.empty());
}

TEST_F(WeakEventTest, RegisterUniqueRefusesTheSameListenerButNotTheSameMethodOnAnotherObject)
{
    EXPECT_TRUE(event.RegisterUnique(Callback::Bind(a, &Listener::OnEvent)));
    // The same method on the same object is a duplicate even when bound weakly this time, so
    // nothing is added and false comes back.
    EXPECT_FALSE(event.RegisterUnique(Callback::BindWeak(a, &Listener::OnEvent)));
    EXPECT_EQ(event.ListenerCount(), 1);
    EXPECT_TRUE(event.RegisterUnique(Callback::Bind(b, &Listener::OnEvent)));
    EXPECT_TRUE(event.RegisterUnique(Callback::Bind(a, &Listener::OnOtherEvent)));
    event.Dispatch();
    EXPECT_THAT(journal, ElementsAre("A other", "B", "A"));
}

TEST_F(WeakEventTest, AnEventWithoutListenersDispatchesNothing)
{
    EXPECT_EQ(event.ListenerCount(), 0);
    EXPECT_EQ(event.LiveListenerCount(), 0);
    event.Dispatch();
    event.Unregister(Callback::Bind(a, &Listener::OnEvent));
    EXPECT_TRUE(journal.empty());
}

TEST_F(WeakEventTest, AThrowingListenerEndsTheDispatchAndReachesTheCaller)
{
    event.Register(Callback::Bind(a, &Listener::OnEvent));
    event.Register(Callback::Bind(b, &Listener::Throw));
    event.Register(Callback::Bind(c, &Listener::OnEvent));
    EXPECT_THROW(event.Dispatch(), std::runtime_error);
    EXPECT_THAT(journal, ElementsAre("C", "B throws")) << "A, registered before the thrower, is not reached";
}

TEST_F(WeakEventTest, RefusesLambdasAndRegistersNothing)
{
    int calls = 0;
    const Callback lambda([&calls] { ++calls; });
    try
    {
        event.Register(lambda);
        FAIL() << "expected InvalidOperationException";
    }
    catch (const Engine::InvalidOperationException& error)
    {
        EXPECT_EQ(error.Message(), "Delegate must not have its own closure, and must be a class-method");
    }
    EXPECT_THROW(event.RegisterUnique(lambda), Engine::InvalidOperationException);
    EXPECT_EQ(event.ListenerCount(), 0);
    event.Dispatch();
    EXPECT_EQ(calls, 0);
}

TEST_F(WeakEventTest, AStaticFunctionIsNeverCalledAndIsPruned)
{
    WeakTests::StaticCalls() = 0;
    // Unlike a lambda, a free function is accepted, but having no target it is stored as a dead
    // entry: counted at once, gone after the next dispatch.
    event.Register(Callback(&WeakTests::StaticListener));
    EXPECT_EQ(event.ListenerCount(), 1);
    event.Dispatch();
    EXPECT_EQ(WeakTests::StaticCalls(), 0);
    EXPECT_EQ(event.ListenerCount(), 0);
}

TEST_F(WeakEventTest, AListenerWhoseTargetDiesDuringTheDispatchIsSkippedAndTheRestAreCalled)
{
    // Dispatch order is C, B, A: C kills B before B's turn.
    for (bool destroyInsteadOfRelease : {false, true})
    {
        journal.clear();
        WeakEvent<> fresh;
        // A fresh victim for this turn, as the previous one is dead. The delegate bound to it is a
        // temporary, so after Register this Ptr is the sole owner and resetting it ends the
        // object.
        Engine::Ptr<Listener> victim = Make("B");
        fresh.Register(Callback::Bind(a, &Listener::OnEvent));
        fresh.Register(Callback::Bind(victim, &Listener::OnEvent));
        if (destroyInsteadOfRelease)
        {
            c->destroyTarget = victim.get();
            fresh.Register(Callback::Bind(c, &Listener::DestroyTarget));
        }
        else
        {
            c->victim = &victim;
            fresh.Register(Callback::Bind(c, &Listener::ReleaseVictim));
        }
        EXPECT_NO_THROW(fresh.Dispatch());
        EXPECT_THAT(journal, ElementsAre(destroyInsteadOfRelease ? "C destroys" : "C releases", "A"));
        // C belongs to the fixture and lives on, while `victim` ends with this turn, so the
        // pointers to it are cleared.
        c->victim = nullptr;
        c->destroyTarget = nullptr;
    }
}

/// Changes its event while it is being dispatched.
class Mutator : public Engine::Object
{
public:
    // Keeps both listeners alive itself, so a listener missing from the journal is missing because
    // of the list and not because it died. The event is held by reference and must outlast the
    // calls to OnEvent.
    Mutator(WeakEvent<>& event, Engine::Ptr<Listener> added, Engine::Ptr<Listener> removed)
        : _event(event), _added(std::move(added)), _removed(std::move(removed))
    {
    }
    void OnEvent()
    {
        _event.Register(Callback::Bind(_added, &Listener::OnEvent));
        _event.Unregister(Callback::Bind(_removed, &Listener::OnEvent));
    }

private:
    WeakEvent<>& _event;
    Engine::Ptr<Listener> _added;
    Engine::Ptr<Listener> _removed;
};

TEST_F(WeakEventTest, ChangesDuringADispatchTakeEffectFromTheNextOne)
{
    auto mutator = Engine::MakeObject<Mutator>(event, c, a);
    event.Register(Callback::Bind(a, &Listener::OnEvent));
    event.Register(Callback::Bind(mutator, &Mutator::OnEvent));
    // The list is A, mutator, and the newest runs first: the mutator adds C and removes A, yet
    // this walk goes on through its own list and reaches A. The list is then mutator, C, so the
    // second dispatch calls C.
    event.Dispatch();
    EXPECT_THAT(journal, ElementsAre("A")) << "A was removed after the snapshot; C was added after it";
    journal.clear();
    event.Dispatch();
    EXPECT_THAT(journal, ElementsAre("C"));
}

/// Dispatches its event again from inside a dispatch, registering a listener first.
class Nester : public Engine::Object
{
public:
    Nester(WeakEvent<int>& event, std::vector<std::string>& journal, Engine::Ptr<Listener> late)
        : _event(event), _journal(journal), _late(std::move(late))
    {
    }
    void OnValue(int value)
    {
        _journal.push_back("nester " + std::to_string(value));
        // Only the outer value 1 goes on, which limits the nesting to one level; the inner
        // dispatch passes 2 and returns here.
        if (value != 1)
            return;
        _event.Register(Engine::Delegate<void(int)>::Bind(_late, &Listener::OnValue));
        _event.Dispatch(2);
    }

private:
    WeakEvent<int>& _event;
    std::vector<std::string>& _journal;
    Engine::Ptr<Listener> _late;
};

TEST_F(WeakEventTest, ANestedDispatchCallsTheListenersRegisteredBeforeItBegan)
{
    WeakEvent<int> values;
    auto nester = Engine::MakeObject<Nester>(values, journal, c);
    values.Register(Engine::Delegate<void(int)>::Bind(a, &Listener::OnValue));
    values.Register(Engine::Delegate<void(int)>::Bind(nester, &Nester::OnValue));

    // The nester runs first and dispatches 2 to C, itself and A before it returns; then the outer
    // walk takes up its own list again and hands 1 to A.
    values.Dispatch(1);

    EXPECT_THAT(journal, ElementsAre("nester 1", "C 2", "nester 2", "A 2", "A 1"))
        << "the inner dispatch sees C, registered before it began; the outer one does not";
}

TEST_F(WeakEventTest, DeadEntriesOfALongListAreAllPrunedByTheNextDispatch)
{
    std::vector<Engine::Ptr<Listener>> listeners;
    for (int index = 0; index < 100; ++index)
    {
        listeners.push_back(Make(std::to_string(index)));
        event.Register(Callback::Bind(listeners.back(), &Listener::OnEvent));
    }
    // Releases 0, 2, 4 and so on up to 98, which leaves the 50 odd ones, from 1 to 99.
    for (std::size_t index = 0; index < listeners.size(); index += 2)
        listeners[index].reset();

    event.Dispatch();

    EXPECT_EQ(event.ListenerCount(), 50);
    ASSERT_EQ(journal.size(), 50u);
    EXPECT_EQ(journal.front(), "99");
    EXPECT_EQ(journal.back(), "1") << "the live ones, newest first";
}

TEST_F(WeakEventTest, ListenersRegisteredDuringADispatchOfALongListWaitForTheNextOne)
{
    std::vector<Engine::Ptr<Listener>> listeners;
    for (int index = 0; index < 40; ++index)
    {
        listeners.push_back(Make(std::to_string(index)));
        event.Register(Callback::Bind(listeners.back(), &Listener::OnEvent));
    }
    // The mutator removes listener 0, the oldest and so the last to be called, and adds C. It
    // writes nothing to the journal itself, so the first dispatch leaves 40 entries from 41
    // listeners.
    auto mutator = Engine::MakeObject<Mutator>(event, c, listeners.front());
    event.Register(Callback::Bind(mutator, &Mutator::OnEvent));

    event.Dispatch();
    EXPECT_EQ(journal.size(), 40u);
    EXPECT_EQ(journal.back(), "0") << "removed during the dispatch, still called in it";
    journal.clear();
    event.Dispatch();
    EXPECT_EQ(journal.front(), "C");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "0"), 0);
}

TEST_F(WeakEventTest, AListenerMayDestroyTheEventDuringItsDispatch)
{
    auto owned = Engine::MakeObject<WeakEvent<>>();
    owned->Register(Callback::Bind(a, &Listener::OnEvent));
    struct Destroyer : Engine::Object
    {
        // Points at the test's own Ptr, not at a copy, since a copy would be a second owner and
        // keep the event alive.
        Engine::Ptr<WeakEvent<>>* event = nullptr;
        void Destroy() { event->reset(); }
    };
    auto destroyer = Engine::MakeObject<Destroyer>();
    destroyer->event = &owned;
    // Registered last, so it runs first and the event is gone before A's turn; the dispatch can go
    // on because it holds its own share of the list.
    owned->Register(Callback::Bind(destroyer, &Destroyer::Destroy));

    owned->Dispatch();

    EXPECT_EQ(owned, nullptr);
    EXPECT_THAT(journal, ElementsAre("A")) << "the rest of the walk still runs";
}

} // namespace
