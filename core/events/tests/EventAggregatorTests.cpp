/*
 * Drives an EventAggregator through registration, delivery, stop requests, exceptions, pooling and
 * disposal, and judges it mostly by the order in which handlers ran. Listeners append their names
 * to one shared call list, and a test compares that list with the expected sequence. A listener's
 * Action runs inside the delivery that called it, which is how the tests register, unregister,
 * trigger, stop, throw or dispose halfway through a walk. Expected orders read newest registration
 * first within a priority, so the handler that interferes is usually registered last. Tests that
 * trigger several times clear the list in between to look at one delivery alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventAggregator.h"
#include "platform/diagnostics/Log.h"
#include "platform/reflection/TypeBuilder.h"

using namespace Vesk::Core::Events;

namespace
{

// Copyable and not an Engine::Object, so IsValueEvent holds and handlers work on copies.
struct ValueEvent : IEvent
{
    int Value = 0;
};

struct OtherValueEvent : IEvent
{
};

// Still copyable, so an event of this type can be delivered as copies even when the caller holds
// it as a const ValueEvent.
struct DerivedValueEvent : ValueEvent
{
};

// Derived from a value event but not copyable, so its handlers share it.
struct SharedDerivedValueEvent : ValueEvent
{
    // Declaring the copy constructor, even as deleted, suppresses the implicit default one, so it
    // has to be asked for.
    SharedDerivedValueEvent() = default;
    SharedDerivedValueEvent(const SharedDerivedValueEvent&) = delete;
};

// Deriving from Engine::Object makes IsValueEvent false: the handlers of a delivery all receive
// the same object.
class ClassEvent : public Engine::Object, public IEvent
{
public:
    int Value = 0;
};

class DerivedClassEvent : public ClassEvent
{
};

using Calls = std::vector<std::string>;

// A named handler target: one object per handler so each has its own identity.
class Listener
{
public:
    // Keeps a reference to the call list, so the list must outlive the listener.
    Listener(std::string name, Calls& calls) : _name(std::move(name)), _calls(calls) {}

    // Optional step run at the end of the handler. The name is already recorded by then, so calls
    // made by a nested trigger appear after it and a throwing listener still shows up in the list.
    std::function<void()> Action;
    // The event's value on arrival, before this listener changes it; -1 means no call has happened
    // yet.
    int SeenValue = -1;

    void OnValue(ValueEvent& evt)
    {
        _calls.push_back(_name);
        SeenValue = evt.Value;
        // The change makes sharing visible: for an event starting at 1, the next handler reads 1
        // if it got its own copy and 101 if it got the same object.
        evt.Value += 100;
        if (Action)
            Action();
    }
    void OnClass(ClassEvent& evt)
    {
        _calls.push_back(_name);
        SeenValue = evt.Value;
        evt.Value += 100;
        if (Action)
            Action();
    }

    // Builds a fresh delegate at each call. Delegates with the same function and target are equal,
    // so passing a second one to Unregister finds the registration made with the first.
    EventHandler<ValueEvent> Value() { return EventHandler<ValueEvent>::Bind(this, &Listener::OnValue); }
    EventHandler<ClassEvent> Class() { return EventHandler<ClassEvent>::Bind(this, &Listener::OnClass); }

private:
    std::string _name;
    Calls& _calls;
};

class EventAggregatorTest : public ::testing::Test
{
protected:
    // Log output goes to a memory sink that the tests can query instead of to stderr. The logger
    // is shared by the whole process, so TearDown has to undo both steps.
    void SetUp() override
    {
        Engine::Logger::SetStderrEnabled(false);
        Engine::Logger::AddSink(_log);
    }
    void TearDown() override
    {
        Engine::Logger::RemoveSink(_log);
        Engine::Logger::SetStderrEnabled(true);
    }

    Listener& Make(const std::string& name)
    {
        // Handlers hold the listener's address. Owning each one through a pointer keeps that
        // address fixed when the vector grows, which storing listeners by value would not.
        _listeners.push_back(std::make_unique<Listener>(name, calls));
        return *_listeners.back();
    }

    // Counts error entries in this fixture's sink, which is created anew for each test.
    int ErrorCount() const { return static_cast<int>(_log->Messages(Engine::LogLevel::Error).size()); }

    EventAggregator aggregator;
    Calls calls;
    std::shared_ptr<Engine::MemoryLogSink> _log = std::make_shared<Engine::MemoryLogSink>();

private:
    std::vector<std::unique_ptr<Listener>> _listeners;
};

// ---- order, duplicates, run-once ----

TEST_F(EventAggregatorTest, HighPriorityFirstThenNewestFirstWithinAPriority)
{
    aggregator.Register(Make("A").Value());
    aggregator.Register(Make("B").Value(), HandlerPriority::High);
    aggregator.Register(Make("C").Value(), HandlerPriority::Normal);
    aggregator.Register(Make("D").Value(), HandlerPriority::High);

    aggregator.Trigger(ValueEvent{});

    // D and B are High and D is newer; C and A are Normal and C is newer. Registration order alone
    // would have given A, B, C, D.
    EXPECT_EQ(calls, (Calls{"D", "B", "C", "A"}));
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 4);
}

// Registering an equal handler twice makes two independent entries: two calls per trigger, and two
// Unregister calls needed to get rid of both.
TEST_F(EventAggregatorTest, DuplicateRegistrationsAreCalledPerRegistrationAndRemovedOneAtATime)
{
    Listener& a = Make("A");
    aggregator.Register(a.Value());
    aggregator.Register(a.Value());
    aggregator.Trigger(ValueEvent{});
    EXPECT_EQ(calls, (Calls{"A", "A"}));

    calls.clear();
    aggregator.Unregister(a.Value());
    aggregator.Trigger(ValueEvent{});
    EXPECT_EQ(calls, (Calls{"A"}));
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 1);
}

// One Unregister call takes an equal entry out of the High list and another out of the Normal
// list, so the count goes from 2 to 0.
TEST_F(EventAggregatorTest, UnregisterRemovesOneRegistrationPerPriority)
{
    Listener& a = Make("A");
    aggregator.Register(a.Value(), HandlerPriority::High);
    aggregator.Register(a.Value(), HandlerPriority::Normal);
    aggregator.Unregister(a.Value());

    aggregator.Trigger(ValueEvent{});

    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 0);
}

TEST_F(EventAggregatorTest, RunOnceHandlerIsCalledByTheFirstTriggerOnly)
{
    Listener& once = Make("once");
    Listener& keep = Make("keep");
    aggregator.Register(keep.Value());
    int countDuringLaterHandler = -1;
    // Being the older registration, keep runs after the run-once handler in the same delivery, so
    // it can see whether the count has already fallen from 2 to 1.
    keep.Action = [&] { countDuringLaterHandler = aggregator.GetNumberOfHandlers(); };
    aggregator.RegisterOnce(once.Value());

    aggregator.Trigger(ValueEvent{});
    aggregator.Trigger(ValueEvent{});

    EXPECT_EQ(calls, (Calls{"once", "keep", "keep"}));
    EXPECT_EQ(countDuringLaterHandler, 1); // dropped as soon as the run-once handler was called
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 1);
}

// The three registrations hold equal handlers, so the run-once entry has to be dropped by its
// identity. Removing it the way Unregister does would also take a Normal entry and leave 1 instead
// of 2.
TEST_F(EventAggregatorTest, RunOnceHandlerRemovesOnlyItsOwnRegistration)
{
    Listener& a = Make("A");
    aggregator.Register(a.Value(), HandlerPriority::Normal);
    aggregator.RegisterOnce(a.Value(), HandlerPriority::High);
    aggregator.Register(a.Value(), HandlerPriority::High);

    // Calls all three entries and uses up the run-once one; clearing the list leaves just the
    // second delivery to be checked.
    aggregator.Trigger(ValueEvent{});
    calls.clear();
    aggregator.Trigger(ValueEvent{});

    EXPECT_EQ(calls, (Calls{"A", "A"})); // the persistent High and Normal registrations stay
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 2);
}

// A handler target held by a Ptr: a plain member for weak binding, a virtual one overridden below.
class ObjectListener : public Engine::Object
{
public:
    ObjectListener(std::string name, Calls& calls) : _name(std::move(name)), _calls(calls) {}

    void OnPlain(ValueEvent&) { _calls.push_back(_name); }
    virtual void OnVirtual(ValueEvent&) { _calls.push_back(_name); }

protected:
    std::string _name;
    Calls& _calls;
};

class OverridingListener final : public ObjectListener
{
public:
    using ObjectListener::ObjectListener;
    void OnVirtual(ValueEvent&) override { _calls.push_back(_name + " override"); }
};

// Mixes three kinds of binding in one list: a plain target, a weak one whose object dies before
// the trigger, and a virtual member bound through a base pointer.
TEST_F(EventAggregatorTest, WeakAndVirtualHandlersAmongPlainOnesKeepTheirChecks)
{
    Listener& plain = Make("plain");
    auto gone = Engine::MakeObject<ObjectListener>("gone", calls);
    auto derived = Engine::MakeObject<OverridingListener>("derived", calls);
    aggregator.Register(plain.Value());
    aggregator.Register(EventHandler<ValueEvent>::BindWeak(gone, &ObjectListener::OnPlain));
    // Bound as ObjectListener::OnVirtual, yet the call must still reach the override in
    // OverridingListener, which adds " override" to the name.
    const auto virtualHandler =
        EventHandler<ValueEvent>::Bind(Engine::Ptr<ObjectListener>(derived), &ObjectListener::OnVirtual);
    aggregator.Register(virtualHandler);
    // Releases the last strong reference. The weak binding does not keep the object alive, so the
    // entry stays in the list but its call is skipped.
    gone.reset();

    aggregator.Trigger(ValueEvent{});
    // With the virtual one removed, the weak one whose target is gone is still passed over.
    aggregator.Unregister(virtualHandler);
    aggregator.Trigger(ValueEvent{});

    EXPECT_EQ(calls, (Calls{"derived override", "plain", "plain"}));
}

// ---- changes during a delivery ----

TEST_F(EventAggregatorTest, RegistrationDuringDeliveryFollowsThePriorityBeingDelivered)
{
    struct Row
    {
        HandlerPriority added;
        Calls firstDelivery;
    };
    const Row rows[] = {
        {HandlerPriority::High, {"H"}},          // same priority: waits for the next delivery
        {HandlerPriority::Normal, {"H", "new"}}, // later priority: called by this one
    };
    for (const Row& row : rows)
    {
        // A fresh aggregator for each row, so the registrations of the previous row cannot be
        // called here.
        EventAggregator local;
        calls.clear();
        Listener& high = Make("H");
        Listener& added = Make("new");
        bool addedOnce = false;
        high.Action = [&] {
            // Without this guard the second trigger would register the listener again.
            if (!addedOnce)
                local.Register(added.Value(), row.added);
            addedOnce = true;
        };
        local.Register(high.Value(), HandlerPriority::High);

        local.Trigger(ValueEvent{});
        EXPECT_EQ(calls, row.firstDelivery);

        calls.clear();
        local.Trigger(ValueEvent{});
        // Both rows end with two calls, but in different orders: a High "new" comes before H
        // because it is newer, a Normal one comes after it. That is why the size is compared and
        // not the sequence.
        EXPECT_EQ(calls.size(), 2u);
    }
}

// Grows the list under delivery and also puts a new list in front of it, both from inside a
// handler. The walk must keep its place: after grower it goes on to older and calls none of the
// additions.
TEST_F(EventAggregatorTest, ManyRegistrationsAndANewEarlierListDuringDeliveryKeepTheWalkIntact)
{
    Listener& older = Make("older");
    Listener& grower = Make("grower");
    Listener& lateHigh = Make("lateHigh");
    std::vector<std::unique_ptr<Listener>> added;
    bool grow = true;
    grower.Action = [&] {
        // Makes the second trigger a plain delivery, so its call count is exact.
        if (!grow)
            return;
        grow = false;
        for (int index = 0; index < 100; ++index)
        {
            added.push_back(std::make_unique<Listener>("added", calls));
            aggregator.Register(added.back()->Value());
        }
        aggregator.Register(lateHigh.Value(), HandlerPriority::High); // a list before the one delivered
    };
    aggregator.Register(older.Value());
    aggregator.Register(grower.Value());

    aggregator.Trigger(ValueEvent{});
    EXPECT_EQ(calls, (Calls{"grower", "older"}));

    calls.clear();
    aggregator.Trigger(ValueEvent{});
    // One lateHigh, 100 added, grower and older make 103. The added listeners are newer than
    // grower, which leaves the two original entries at the end.
    ASSERT_EQ(calls.size(), 103u);
    EXPECT_EQ(calls.front(), "lateHigh");
    EXPECT_EQ(calls.back(), "older");
}

TEST_F(EventAggregatorTest, AListAddedBetweenTwoPrioritiesDuringDeliveryIsDeliveredInItsPlace)
{
    // The enum names just 0 and 1, but its underlying type is fixed to int32_t, so other values
    // are valid too. Priorities 2 and 3 leave room to insert a list between the running High one
    // and the last.
    const auto middle = static_cast<HandlerPriority>(2);
    const auto last = static_cast<HandlerPriority>(3);
    Listener& first = Make("first");
    Listener& added = Make("added");
    Listener& late = Make("late");
    bool add = true;
    first.Action = [&] {
        if (add)
            aggregator.Register(added.Value(), middle);
        add = false;
    };
    aggregator.Register(first.Value(), HandlerPriority::High);
    aggregator.Register(late.Value(), last);

    aggregator.Trigger(ValueEvent{});

    // The list for priority 2 did not exist when the delivery began, yet it is reached because it
    // sorts after the running priority 0 and before 3.
    EXPECT_EQ(calls, (Calls{"first", "added", "late"}));
}

// Registers many handlers first and only then removes one, so both the removal and the later
// run-once cleanup must act on the entries where they now are, not where they were when the walk
// began.
TEST_F(EventAggregatorTest, ChangesAfterTheEntriesMovedToANewBufferApplyToTheMovedEntries)
{
    Listener& once = Make("once");
    Listener& removed = Make("removed");
    Listener& grower = Make("grower");
    std::vector<std::unique_ptr<Listener>> added;
    grower.Action = [&] {
        // The filled vector doubles as the sign that the growth has already happened, so the
        // second trigger changes nothing.
        if (!added.empty())
            return;
        for (int index = 0; index < 50; ++index)
        {
            added.push_back(std::make_unique<Listener>("added", calls));
            aggregator.Register(added.back()->Value());
        }
        aggregator.Unregister(removed.Value()); // marked in the new buffer: still called, then gone
    };
    aggregator.RegisterOnce(once.Value());
    aggregator.Register(removed.Value());
    aggregator.Register(grower.Value());

    aggregator.Trigger(ValueEvent{});
    EXPECT_EQ(calls, (Calls{"grower", "removed", "once"}));
    // Three original entries plus 50 added make 53; the unregistered one and the used run-once one
    // go, leaving 51.
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 51);

    calls.clear();
    aggregator.Trigger(ValueEvent{});
    ASSERT_EQ(calls.size(), 51u);
    // The 50 added listeners are newer, so grower, the one original entry left, comes last.
    EXPECT_EQ(calls.back(), "grower");
}

// Removing an entry from the list being walked takes effect when the walk ends, so older still
// gets its call. The Normal list is not being walked yet, so its entry goes at once and is not
// reached.
TEST_F(EventAggregatorTest, UnregisterDuringDeliveryDefersOnlyInTheListBeingDelivered)
{
    Listener& older = Make("older");
    Listener& runner = Make("runner");
    Listener& normal = Make("normal");
    aggregator.Register(older.Value(), HandlerPriority::High);
    aggregator.Register(runner.Value(), HandlerPriority::High);
    aggregator.Register(normal.Value(), HandlerPriority::Normal);
    runner.Action = [&] {
        aggregator.Unregister(older.Value());
        aggregator.Unregister(normal.Value());
    };

    aggregator.Trigger(ValueEvent{});
    EXPECT_EQ(calls, (Calls{"runner", "older"})); // older is further on in the walk; normal goes at once
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 1);

    calls.clear();
    aggregator.Trigger(ValueEvent{});
    EXPECT_EQ(calls, (Calls{"runner"}));
}

// An entry marked for removal stays in the list until the delivery ends. The second Unregister
// must therefore pass over the one already marked and mark the other; marking the same one twice
// would leave a registration behind.
TEST_F(EventAggregatorTest, RepeatedUnregisterDuringDeliveryRemovesOneMoreRegistrationEachTime)
{
    Listener& twice = Make("twice");
    Listener& runner = Make("runner");
    aggregator.Register(twice.Value());
    aggregator.Register(twice.Value());
    aggregator.Register(runner.Value());
    bool first = true;
    runner.Action = [&] {
        if (first)
        {
            aggregator.Unregister(twice.Value());
            aggregator.Unregister(twice.Value());
        }
        first = false;
    };

    aggregator.Trigger(ValueEvent{});
    calls.clear();
    aggregator.Trigger(ValueEvent{});

    EXPECT_EQ(calls, (Calls{"runner"}));
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 1);
}

// Entries marked in the outer delivery must survive the end of the inner one. Erasing them there
// would shift the list under the outer walk, which still has second and first to visit.
TEST_F(EventAggregatorTest, NestedDeliveryOfTheSameListNeitherRepeatsNorSkipsEntries)
{
    Listener& first = Make("first");
    Listener& second = Make("second");
    Listener& third = Make("third");
    aggregator.Register(first.Value());
    aggregator.Register(second.Value());
    aggregator.Register(third.Value());
    int depth = 0;
    third.Action = [&] {
        // Lets the outermost call alone change the list and trigger again; otherwise third would
        // nest without end.
        if (depth++ > 0)
            return;
        aggregator.Unregister(third.Value());
        aggregator.Unregister(first.Value());
        aggregator.Trigger(ValueEvent{}); // the inner delivery ends before the outer one
    };

    aggregator.Trigger(ValueEvent{});
    // The outer walk calls third, the nested one runs third, second, first, and the outer one then
    // resumes with second, first. Both marked entries are erased after that, which leaves second.
    EXPECT_EQ(calls, (Calls{"third", "third", "second", "first", "second", "first"}));
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 1);

    calls.clear();
    aggregator.Trigger(ValueEvent{});
    EXPECT_EQ(calls, (Calls{"second"}));
}

TEST_F(EventAggregatorTest, RunOnceHandlerReachedByANestedTriggerIsRemovedOnce)
{
    struct Row
    {
        const char* name;
        bool onceNests; // the run-once handler triggers again itself; otherwise the newest handler does
        Calls expected;
    };
    const Row rows[] = {
        {"run-once handler nests", true, {"once", "once", "keep", "keep"}},
        // Marked by the nested delivery, the entry is still called when the outer walk reaches it.
        {"earlier handler nests", false, {"runner", "runner", "keep", "once", "keep", "once"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EventAggregator local;
        calls.clear();
        Listener& once = Make("once");
        Listener& keep = Make("keep");
        Listener& runner = Make("runner");
        // Counts calls of the nesting listener; only the call that finds 0 triggers again.
        int depth = 0;
        (row.onceNests ? once : runner).Action = [&] {
            if (depth++ == 0)
                local.Trigger(ValueEvent{});
        };
        if (row.onceNests)
        {
            local.Register(keep.Value());
            local.RegisterOnce(once.Value());
        }
        else
        {
            local.RegisterOnce(once.Value());
            local.Register(keep.Value());
            local.Register(runner.Value());
        }
        // Taken before the trigger because the rows differ in size: 2 registrations in the first,
        // 3 in the second. Two calls of the run-once handler must still lower the count by one,
        // not two.
        const int before = local.GetNumberOfHandlers();

        local.Trigger(ValueEvent{});
        EXPECT_EQ(calls, row.expected);
        EXPECT_EQ(local.GetNumberOfHandlers(), before - 1);

        calls.clear();
        // Any value but 0 keeps the nesting listener from triggering again, so this is a single
        // flat delivery.
        depth = 1;
        local.Trigger(ValueEvent{});
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "once"), 0);
    }
}

// ---- stop requests ----

TEST_F(EventAggregatorTest, StopRequestsEndTheDeliveryAsAskedAndOnlyThatDelivery)
{
    struct Row
    {
        const char* name;
        bool immediately;
        Calls expected;
    };
    const Row rows[] = {
        {"StopPropagation", false, {"H2", "H1"}},
        {"StopPropagationImmediately", true, {"H2"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EventAggregator local;
        calls.clear();
        Listener& h1 = Make("H1");
        Listener& h2 = Make("H2");
        Listener& n = Make("N");
        bool stop = true;
        h2.Action = [&] {
            if (!stop)
                return;
            // A new event, not the one being delivered: the request is matched by event type, so
            // any ValueEvent will do.
            ValueEvent any;
            if (row.immediately)
                local.StopPropagationImmediately(any);
            else
                local.StopPropagation(any);
        };
        local.Register(h1.Value(), HandlerPriority::High);
        local.Register(h2.Value(), HandlerPriority::High);
        local.Register(n.Value(), HandlerPriority::Normal);

        local.Trigger(ValueEvent{});
        // H2 is newer and runs first. A plain stop lets the High list finish, so H1 still runs and
        // N does not; an immediate stop ends the delivery right after H2.
        EXPECT_EQ(calls, row.expected);

        stop = false;
        calls.clear();
        local.Trigger(ValueEvent{});
        EXPECT_EQ(calls, (Calls{"H2", "H1", "N"})); // a stop never outlives its delivery
        EXPECT_FALSE(local.IsStoppedImmediately(ValueEvent{}));
    }
}

// Two deliveries of one type overlap here, so a stop kept simply per type would leak from one into
// the other.
TEST_F(EventAggregatorTest, StopsAroundANestedDeliveryOfTheSameTypeStayWithTheirDelivery)
{
    struct Row
    {
        const char* name;
        bool stopInOuter; // StopPropagation before nesting; otherwise StopPropagationImmediately inside it
        Calls expected;
    };
    const Row rows[] = {
        {"outer stop", true, {"H2", "H2", "H1", "N", "H1"}},
        {"nested stop", false, {"H2", "H2", "H1", "N"}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EventAggregator local;
        calls.clear();
        Listener& h1 = Make("H1");
        Listener& h2 = Make("H2");
        Listener& n = Make("N");
        int depth = 0;
        h2.Action = [&] {
            // Level 0 is the call from the outer delivery, level 1 the call from the nested one.
            const int level = depth++;
            if (level == 0 && row.stopInOuter)
                local.StopPropagation(ValueEvent{});
            if (level == 1 && !row.stopInOuter)
                local.StopPropagationImmediately(ValueEvent{});
            if (level == 0)
                local.Trigger(ValueEvent{});
        };
        local.Register(h1.Value(), HandlerPriority::High);
        local.Register(h2.Value(), HandlerPriority::High);
        local.Register(n.Value(), HandlerPriority::Normal);

        local.Trigger(ValueEvent{});
        // With the outer stop, the nested delivery still runs H2, H1, N in full, and the outer one
        // resumes with H1 but skips N. With the nested stop, the inner walk ends after its H2 and
        // the outer one goes on to H1 and N.
        EXPECT_EQ(calls, row.expected);
        EXPECT_FALSE(local.IsStoppedImmediately(ValueEvent{}));

        calls.clear();
        // Beyond both levels tested in the action, so H2 neither stops nor nests.
        depth = 2;
        local.Trigger(ValueEvent{});
        EXPECT_EQ(calls, (Calls{"H2", "H1", "N"}));
    }
}

TEST_F(EventAggregatorTest, AStopRequestedOutsideADeliveryStaysRecordedAndEveryDeliveryStillStartsWithout)
{
    Listener& h1 = Make("H1");
    Listener& h2 = Make("H2");
    Listener& n = Make("N");
    bool stop = false;
    h2.Action = [&] {
        if (stop)
            aggregator.StopPropagation(ValueEvent{});
    };
    aggregator.Register(h1.Value(), HandlerPriority::High);
    aggregator.Register(h2.Value(), HandlerPriority::High);
    aggregator.Register(n.Value(), HandlerPriority::Normal);

    // No delivery is under way, so this is merely recorded for the type. The next trigger must set
    // the record aside while it runs and leave it in place afterwards.
    aggregator.StopPropagationImmediately(ValueEvent{});
    aggregator.Trigger(ValueEvent{});
    EXPECT_EQ(calls, (Calls{"H2", "H1", "N"}));
    EXPECT_TRUE(aggregator.IsStoppedImmediately(ValueEvent{}));

    calls.clear();
    stop = true; // a stop made during a later delivery still works
    aggregator.Trigger(ValueEvent{});
    EXPECT_EQ(calls, (Calls{"H2", "H1"}));
    // The plain stop made inside the delivery ended with it, while the immediate stop recorded
    // before it is still reported.
    EXPECT_TRUE(aggregator.IsStoppedImmediately(ValueEvent{}));
}

TEST_F(EventAggregatorTest, StopDuringTriggerAsStopsThatDelivery)
{
    Listener& high = Make("H");
    Listener& normal = Make("N");
    // Names the event's own type although the handlers are listed under ClassEvent. A stop looked
    // up by the type passed to TriggerAs would miss it and let N run.
    high.Action = [&] { aggregator.StopPropagation(DerivedClassEvent{}); };
    aggregator.Register(high.Class(), HandlerPriority::High);
    aggregator.Register(normal.Class());

    DerivedClassEvent evt;
    aggregator.TriggerAs<ClassEvent>(evt);

    EXPECT_EQ(calls, (Calls{"H"}));
}

// ---- value and class events, exact types ----

TEST_F(EventAggregatorTest, ValueEventIsCopiedPerHandlerAndClassEventIsShared)
{
    Listener& v1 = Make("v1");
    Listener& v2 = Make("v2");
    // Registered before v1 so that it runs second and would notice a change v1 made to a shared
    // event.
    aggregator.Register(v2.Value());
    aggregator.Register(v1.Value());
    ValueEvent value;
    value.Value = 1;
    aggregator.Trigger(value);
    EXPECT_EQ(v2.SeenValue, 1); // v1 changed only its own copy
    EXPECT_EQ(value.Value, 1);

    Listener& c1 = Make("c1");
    Listener& c2 = Make("c2");
    aggregator.Register(c2.Class());
    aggregator.Register(c1.Class());
    auto shared = Engine::MakeObject<ClassEvent>();
    shared->Value = 1;
    aggregator.Trigger(shared);
    EXPECT_EQ(c2.SeenValue, 101);
    // Each of the two listeners added 100 to the same object: 1, then 101, then 201.
    EXPECT_EQ(shared->Value, 201);
}

TEST_F(EventAggregatorTest, EventsAreDeliveredUnderTheirExactTypeUnlessTriggeredAsAnother)
{
    Listener& base = Make("base");
    aggregator.Register(base.Class());
    aggregator.Register(EventHandler<DerivedClassEvent>([&](DerivedClassEvent&) { calls.push_back("derived"); }));
    DerivedClassEvent evt;

    aggregator.Trigger(evt);
    EXPECT_EQ(calls, (Calls{"derived"}));

    calls.clear();
    aggregator.TriggerAs<ClassEvent>(evt);
    EXPECT_EQ(calls, (Calls{"base"}));

    calls.clear();
    ClassEvent& asBase = evt;
    // Trigger takes the type from the object at run time, so the handler for the derived class is
    // called and the one for ClassEvent is not.
    aggregator.Trigger(asBase); // static type Base, exact type Derived
    EXPECT_EQ(calls, (Calls{"derived"}));
}

TEST_F(EventAggregatorTest, AReadOnlyValueEventReachesItsExactTypeAsCopiesAndNeverASharingHandler)
{
    aggregator.Register(EventHandler<DerivedValueEvent>([&](DerivedValueEvent& evt) {
        calls.push_back("copy " + std::to_string(evt.Value));
        // Changes the handler's copy; the caller's event must still hold 3 afterwards.
        evt.Value = 0;
    }));
    aggregator.Register(
        EventHandler<SharedDerivedValueEvent>([&](SharedDerivedValueEvent&) { calls.push_back("shared"); }));

    DerivedValueEvent derived;
    derived.Value = 3;
    const ValueEvent& readOnly = derived;
    aggregator.Trigger(readOnly);
    EXPECT_EQ(calls, (Calls{"copy 3"}));
    EXPECT_EQ(derived.Value, 3);

    SharedDerivedValueEvent shared;
    const ValueEvent& readOnlyShared = shared;
    // The event cannot be copied, and sharing it would let a handler modify something passed as
    // const, so the trigger throws. The call list checked at the end shows that no handler ran
    // before the exception.
    EXPECT_THROW(aggregator.Trigger(readOnlyShared), Engine::InvalidOperationException);
    ValueEvent& writable = shared;
    // The same object through a non-const reference may be shared, so it is delivered.
    aggregator.Trigger(writable);
    EXPECT_EQ(calls, (Calls{"copy 3", "shared"}));
}

TEST_F(EventAggregatorTest, TriggerWithoutOrAfterRemovingEveryHandlerCallsNothing)
{
    aggregator.Trigger(OtherValueEvent{});
    Listener& a = Make("A");
    aggregator.Register(a.Value());
    aggregator.Unregister(a.Value());
    // The count must stay at 0 here; subtracting for a removal that found nothing would make it
    // -1.
    aggregator.Unregister(a.Value()); // not registered: nothing happens

    aggregator.Trigger(ValueEvent{});

    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 0);
}

// ---- exceptions ----

TEST_F(EventAggregatorTest, WithoutCollectionTheFirstExceptionLeavesAndTheListStaysUsable)
{
    // In the High list thrower is newer than older, so its exception comes first and leaves both
    // older and normal uncalled.
    Listener& older = Make("older");
    Listener& thrower = Make("thrower");
    Listener& normal = Make("normal");
    aggregator.Register(older.Value(), HandlerPriority::High);
    aggregator.RegisterOnce(thrower.Value(), HandlerPriority::High);
    aggregator.Register(normal.Value());
    bool fail = true;
    thrower.Action = [&] {
        if (fail)
            throw std::runtime_error("boom");
    };

    EXPECT_THROW(aggregator.Trigger(ValueEvent{}), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"thrower"}));
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 3); // the run-once handler that threw stays

    // The list is idle again: a removal takes effect at once.
    aggregator.Unregister(older.Value());
    fail = false;
    calls.clear();
    aggregator.Trigger(ValueEvent{});
    EXPECT_EQ(calls, (Calls{"thrower", "normal"}));
    // An exception that goes straight to the caller is not logged as well.
    EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(EventAggregatorTest, CollectionSkipsTheRestOfThePriorityLogsEachAndRethrowsTheFirst)
{
    aggregator.DelayExceptionsOnTrigger = true;
    Listener& skipped = Make("skipped");
    Listener& highThrower = Make("highThrower");
    Listener& normal = Make("normal");
    Listener& normalThrower = Make("normalThrower");
    highThrower.Action = [] { throw std::runtime_error("first"); };
    // A different exception type from the first, so rethrowing this one by mistake would not match
    // the catch below.
    normalThrower.Action = [] { throw std::logic_error("second"); };
    aggregator.Register(skipped.Value(), HandlerPriority::High);
    aggregator.Register(highThrower.Value(), HandlerPriority::High);
    aggregator.Register(normal.Value());
    aggregator.Register(normalThrower.Value());

    try
    {
        aggregator.Trigger(ValueEvent{});
        FAIL() << "the first collected exception must be rethrown";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "first");
    }

    // An exception ends the rest of its own priority but not the delivery: skipped is lost to
    // highThrower, the Normal list still starts, and normal is lost to normalThrower.
    EXPECT_EQ(calls, (Calls{"highThrower", "normalThrower"}));
    ASSERT_EQ(ErrorCount(), 2);
    EXPECT_TRUE(_log->Contains("[EventAggregator] Exception caught: Exception: first"));
    EXPECT_TRUE(_log->ContainsFragment("[EventAggregator] Exception caught: "));
}

// ---- trigger by type, dispose ----

struct PooledEvent : IEvent
{
    // The type is left out of the registry on purpose of the test: triggering it by type_index has
    // to fail with KeyNotFoundException.
    int Deliveries = 0;
};

class PooledClassEvent : public Engine::Object, public IEvent
{
public:
    int Deliveries = 0;
};

// The registry belongs to the whole process, so a repeated call finds the class already there and
// leaves. The module is added first when it does not exist yet.
void RegisterPooledTypes()
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Global();
    if (registry.Find<PooledClassEvent>() != nullptr)
        return;
    if (registry.FindModule("core_events_tests") == nullptr)
        registry.AddModule(Engine::ModuleInfo{"core_events_tests", "", false, {}});
    registry.Register<PooledClassEvent>().Interface<IEvent>().Factory();
}

TEST_F(EventAggregatorTest, TriggerByTypeDeliversOnePooledInstance)
{
    RegisterPooledTypes();
    std::vector<PooledClassEvent*> seen;
    aggregator.Register(EventHandler<PooledClassEvent>([&](PooledClassEvent& evt) {
        ++evt.Deliveries;
        seen.push_back(&evt);
    }));

    aggregator.Trigger(typeid(PooledClassEvent));
    aggregator.Trigger(typeid(PooledClassEvent));

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    // The second delivery sees the count left by the first, so a pooled event is not reset between
    // triggers and carries its state over.
    EXPECT_EQ(seen[1]->Deliveries, 2);
    EXPECT_THROW(aggregator.Trigger(typeid(PooledEvent)), Engine::KeyNotFoundException);
}

// Unregister and a second Dispose must pass quietly after disposal, so owners can clean up in any
// order; Register and Trigger throw instead.
TEST_F(EventAggregatorTest, DisposeDropsEverythingAndLeavesOnlyUnregisterValid)
{
    Listener& a = Make("A");
    aggregator.Register(a.Value());

    aggregator.Dispose();
    aggregator.Unregister(a.Value());
    aggregator.Dispose();

    EXPECT_TRUE(aggregator.IsDisposed());
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 0);
    EXPECT_THROW(aggregator.Register(a.Value()), Engine::ObjectDisposedException);
    EXPECT_THROW(aggregator.Trigger(ValueEvent{}), Engine::ObjectDisposedException);
}

TEST_F(EventAggregatorTest, DisposeFromInsideAHandlerEndsTheDelivery)
{
    Listener& later = Make("later");
    Listener& disposer = Make("disposer");
    Listener& normal = Make("normal");
    aggregator.Register(later.Value(), HandlerPriority::High);
    aggregator.Register(disposer.Value(), HandlerPriority::High);
    aggregator.Register(normal.Value());
    // Drops the very list being walked. The delivery has to notice this when the handler returns
    // and end without an exception, calling neither later nor normal.
    disposer.Action = [&] { aggregator.Dispose(); };

    aggregator.Trigger(ValueEvent{});

    EXPECT_EQ(calls, (Calls{"disposer"}));
    EXPECT_TRUE(aggregator.IsDisposed());
}

TEST_F(EventAggregatorTest, DisposeInsideANestedDeliveryOfAnotherTypeEndsBothWalks)
{
    Listener& older = Make("older");
    Listener& nester = Make("nester");
    bool disposed = false;
    aggregator.Register(EventHandler<OtherValueEvent>([&](OtherValueEvent&) { calls.push_back("other older"); }));
    aggregator.Register(EventHandler<OtherValueEvent>([&](OtherValueEvent&) {
        aggregator.Dispose();
        // Reads the lambda's captures after Dispose has dropped its registration, so the running
        // handler must stay alive until it returns.
        disposed = true;
    }));
    nester.Action = [&] { aggregator.Trigger(OtherValueEvent{}); };
    aggregator.Register(older.Value());
    aggregator.Register(nester.Value());

    aggregator.Trigger(ValueEvent{});

    EXPECT_TRUE(disposed);
    // The disposing handler is the newer of the two for OtherValueEvent, so "other older" is not
    // reached, and the outer walk stops before older. The disposed flag proves that the nested
    // handler really ran.
    EXPECT_EQ(calls, (Calls{"nester"}));
    EXPECT_EQ(aggregator.GetNumberOfHandlers(), 0);
}

// ---- the interface ----

TEST_F(EventAggregatorTest, GenericMembersWorkThroughTheInterface)
{
    auto owned = Engine::MakeObject<EventAggregator>();
    // Calls made through this reference use the interface's templates, which run on the aggregator
    // behind Implementation().
    IEventAggregator& bus = *owned;
    Listener& a = Make("A");
    Listener& b = Make("B");
    b.Action = [&] { bus.StopPropagationImmediately(ValueEvent{}); };
    bus.Register(a.Value(), HandlerPriority::Normal);
    bus.RegisterOnce(b.Value(), HandlerPriority::High);

    // A temporary cannot bind to Trigger(T&), so the overload for const value events is chosen. B
    // stops the delivery before A, yet its run-once registration is still used up.
    bus.Trigger(ValueEvent{});
    bus.Trigger(ValueEvent{});
    bus.Unregister(a.Value());
    bus.Trigger(ValueEvent{});

    // The first trigger gives B, the second A, and the third finds nobody left.
    EXPECT_EQ(calls, (Calls{"B", "A"}));
    EXPECT_EQ(bus.GetNumberOfHandlers(), 0);
}

} // namespace
