/*
 * Checks the life of a subscription between an observer and an observable, for plain observers,
 * the bool observer and the component form. Each test lets an observer observe, changes or ends
 * one of the two sides, and then checks which writes were recorded and whether the value can still
 * be reached. Two orders matter throughout: handlers run in the order they were added, and either
 * side may go away first. Observers owned by a Ptr are bound weakly, while a local one depends on
 * its destructor to unsubscribe.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/observables/BoolObserver.h"
#include "data/observables/ObserverBehaviour.h"
#include "data/observables/basetypes/StoredObservables.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/EngineFixture.h"

namespace ObserverTestSupport
{

using namespace Vesk::DataStructures::Observables;
using namespace Vesk::DataStructures::Observables::BaseTypes;

/// An observer that records what it is told.
class RecordingObserver final : public Observer<int32_t>
{
public:
    // Pairs are (new value, old value), one for each notification, so a double subscription would
    // show up as a repeated pair.
    std::vector<std::pair<int32_t, int32_t>> changes;

protected:
    void OnValueChanged(const int32_t& newValue, const int32_t& oldValue) override
    {
        changes.emplace_back(newValue, oldValue);
    }
};

/// The component form.
class RecordingBehaviour final : public ObserverBehaviour<int32_t>
{
public:
    std::vector<std::pair<int32_t, int32_t>> changes;

protected:
    void OnValueChanged(const int32_t& newValue, const int32_t& oldValue) override
    {
        changes.emplace_back(newValue, oldValue);
    }
};

class ObserverTest : public ::testing::Test
{
protected:
    // Both objects are owned by a Ptr, which lets a test end either one with reset while the other
    // lives on.
    Engine::Ptr<OInt> observable = Engine::MakeObject<OInt>(1);
    Engine::Ptr<RecordingObserver> observer = Engine::MakeObject<RecordingObserver>();
};

TEST_F(ObserverTest, ObservingTheSameObservableTwiceSubscribesOnce)
{
    observer->Observe(observable);
    // Observing again has to replace the first subscription, as ObserverLink does by stopping
    // before it subscribes; otherwise the write below would be recorded twice.
    observer->Observe(observable);
    observable->SetValue(2);
    EXPECT_EQ(observer->changes, (std::vector<std::pair<int32_t, int32_t>>{{2, 1}}));
}

TEST_F(ObserverTest, ReadsAndWritesTheObservedValueWhileItExists)
{
    // The value goes from -1 to 1 once an observable is attached, and a failed read later sets it
    // to 0.
    int32_t value = -1;
    EXPECT_FALSE(observer->TryGetObservedValue(value));
    EXPECT_FALSE(observer->TrySetObservedValue(3));

    observer->Observe(observable);
    EXPECT_TRUE(observer->TryGetObservedValue(value));
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(observer->TrySetObservedValue(3)); // the write reaches this observer too
    EXPECT_EQ(observable->Value(), 3);
    EXPECT_EQ(observer->changes, (std::vector<std::pair<int32_t, int32_t>>{{3, 1}}));

    // The observer holds no ownership: once the observable is gone both operations report false.
    observable.reset();
    EXPECT_FALSE(observer->TryGetObservedValue(value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(observer->TrySetObservedValue(4));
}

TEST_F(ObserverTest, ObservingNothingDetachesFromThePreviousObservable)
{
    observer->Observe(observable);
    // A null observable still ends the current subscription, so this serves as a way to stop
    // observing.
    observer->Observe(nullptr);
    observable->SetValue(5);
    int32_t value = -1;
    EXPECT_FALSE(observer->TryGetObservedValue(value));
    EXPECT_TRUE(observer->changes.empty());
}

TEST_F(ObserverTest, MovingToAnotherObservableLeavesTheFirst)
{
    auto other = Engine::MakeObject<OInt>(10);
    observer->Observe(observable);
    observer->Observe(other);
    observable->SetValue(2);
    other->SetValue(11);
    // The write of 2 to the first observable is missing here, which shows that the move removed
    // the old handler.
    EXPECT_EQ(observer->changes, (std::vector<std::pair<int32_t, int32_t>>{{11, 10}}));
}

TEST_F(ObserverTest, DisposingTheObservableDetachesItsObservers)
{
    observer->Observe(observable);
    // A second observer shows that disposal reaches both, even though each handler detaches its
    // own observer while the notification is running.
    auto second = Engine::MakeObject<RecordingObserver>();
    second->Observe(observable);
    observable->Dispose();
    int32_t value = -1;
    EXPECT_FALSE(observer->TryGetObservedValue(value));
    EXPECT_FALSE(second->TryGetObservedValue(value));
    // The observable can still be written after disposal, so the empty records below come from the
    // detaching.
    observable->SetValue(7);
    EXPECT_TRUE(observer->changes.empty());
    EXPECT_TRUE(second->changes.empty());
}

TEST_F(ObserverTest, AnObserverThatGoesAwayUnsubscribes)
{
    {
        // Not owned by a Ptr, so bound without a weak check: only the unsubscription keeps later writes safe.
        RecordingObserver local;
        // The observer lives on the stack, so the observable holds handlers bound to its bare
        // address until the block ends.
        local.Observe(observable);
        observable->SetValue(2);
        EXPECT_EQ(local.changes.size(), 1u);
    }
    // The write and the disposal each use one of the two handler lists; a handler left in either
    // would call into the destroyed local.
    observable->SetValue(3);
    observable->Dispose();
}

TEST_F(ObserverTest, AnObserverFreedDuringANotificationIsNotCalledByIt)
{
    std::weak_ptr<RecordingObserver> watch = observer;
    // Added before the observer subscribes, so it runs first and drops the fixture's owning
    // reference in the middle of the notification.
    observable->AddOnChange(ValueChanged<int32_t>([this](const int32_t&, const int32_t&) { observer.reset(); }));
    observer->Observe(observable);
    // The running notification still has the observer's handler in its list; the weak binding
    // finds the object gone and skips the call.
    observable->SetValue(2);
    EXPECT_TRUE(watch.expired());
}

TEST_F(ObserverTest, DisposeStopsObserving)
{
    observer->Observe(observable);
    // The observer itself stays alive here, so it is Dispose and not the destructor that has to
    // unsubscribe.
    observer->Dispose();
    observable->SetValue(2);
    EXPECT_TRUE(observer->changes.empty());
    int32_t value = -1;
    EXPECT_FALSE(observer->TryGetObservedValue(value));
}

TEST(BoolObserverTest, ReadsAndWritesTheObservedBool)
{
    auto toggle = Engine::MakeObject<OBool>(false);
    auto observer = Engine::MakeObject<BoolObserver>();
    observer->Observe(toggle);
    // Starting from true shows that the read really delivers false; its opposite, true, is then
    // written back.
    bool value = true;
    ASSERT_TRUE(observer->TryGetObservedValue(value));
    EXPECT_TRUE(observer->TrySetObservedValue(!value));
    EXPECT_TRUE(toggle->Value());
}

class ObserverBehaviourTest : public Engine::EngineFixture
{
};

TEST_F(ObserverBehaviourTest, BehavesAsThePlainObserverUntilItsObjectIsDestroyed)
{
    auto observable = Engine::MakeObject<OInt>(0);
    auto behaviour = Engine::GameObject::Create("Toggle")->AddComponent<RecordingBehaviour>();
    behaviour->Observe(observable);
    // As with the plain observer, the second call leaves one subscription, so the write of 1 is
    // recorded once.
    behaviour->Observe(observable);
    observable->SetValue(1);
    EXPECT_EQ(behaviour->changes, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}}));

    // Disabling does nothing by itself.
    behaviour->gameObject()->SetActive(false);
    observable->SetValue(2);
    // The writes of 1 and 2 are both recorded, the second while the object was inactive.
    EXPECT_EQ(behaviour->changes.size(), 2u);

    // A destroyed component is skipped, and releasing it unsubscribes.
    Engine::DestroyImmediate(behaviour->gameObject());
    // The test still holds the component, so the object is in memory, yet the write of 3 must not
    // be recorded.
    observable->SetValue(3);
    EXPECT_EQ(behaviour->changes.size(), 2u);
    behaviour.reset();
    // Disposing after the release runs whatever disposal handlers are left, so one still bound to
    // the released component would show here.
    observable->Dispose();
}

} // namespace ObserverTestSupport
