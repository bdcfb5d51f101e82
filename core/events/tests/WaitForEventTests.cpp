/*
 * Tests how a wait for one event type behaves against the shared event aggregator: it adds a
 * handler when constructed, ends at the first matching delivery and removes its handler then or on
 * destruction. The fixture builds a fresh game for each test and fetches the aggregator through
 * the service registry, so the waits and the tests see the same handler count. Tests compare
 * counts with a starting value, since the game may have handlers of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/events/GlobalEventAggregator.h"
#include "core/events/WaitForEvent.h"
#include "core/globalmanager/AGame.h"
#include "core/globalmanager/DefaultGame.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/testing/EngineFixture.h"

using namespace Vesk::Core::Events;
using Vesk::Core::GlobalManager::AGame;
using Vesk::Core::GlobalManager::DefaultGame;

namespace
{

struct DoorOpened : IEvent
{
};

struct DoorClosed : IEvent
{
};

// Waits for DoorOpened in a routine and notes when it goes on.
class DoorWatcher : public Engine::MonoBehaviour
{
public:
    bool Resumed = false;

    Engine::IEnumerator Watch()
    {
        co_yield std::make_shared<WaitForEvent<DoorOpened>>();
        Resumed = true;
    }
};

class WaitForEventTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Services live in static state, so a registration left by an earlier test must go before
        // the new game is created.
        AGame::ResetStaticState();
        auto root = Engine::GameObject::Create("Game");
        game = root->AddComponent<DefaultGame>();
        Step();
        global = AGame::Service<IGlobalEventAggregator>();
        // Registers an aggregator only when none is found after the first step, so one already in
        // place is kept.
        if (!global)
        {
            global = Engine::MakeObject<GlobalEventAggregator>();
            AGame::RegisterService<IGlobalEventAggregator>(global);
        }
    }
    void TearDown() override
    {
        // The fixture's references are dropped before the engine is torn down, and the static
        // state is cleared last.
        global.reset();
        game.reset();
        EngineFixture::TearDown();
        AGame::ResetStaticState();
    }

    Engine::Ptr<DefaultGame> game;
    Engine::Ptr<IGlobalEventAggregator> global;
};

TEST_F(WaitForEventTest, KeepsWaitingUntilTheFirstDeliveryOfItsEventType)
{
    const int before = global->GetNumberOfHandlers();
    WaitForEvent<DoorOpened> wait;
    EXPECT_EQ(global->GetNumberOfHandlers(), before + 1);

    global->Trigger(DoorClosed{});
    EXPECT_TRUE(wait.keepWaiting());

    global->Trigger(DoorOpened{});
    EXPECT_FALSE(wait.keepWaiting());
    EXPECT_EQ(global->GetNumberOfHandlers(), before); // later deliveries no longer reach it

    global->Trigger(DoorOpened{});
    EXPECT_FALSE(wait.keepWaiting());
}

TEST_F(WaitForEventTest, RoutineYieldingTheWaitGoesOnAfterTheEvent)
{
    auto watcher = Engine::GameObject::Create("Watcher")->AddComponent<DoorWatcher>();
    watcher->StartCoroutine(watcher->Watch());
    // Several steps without the event show that time alone does not end the wait.
    Step(3);
    EXPECT_FALSE(watcher->Resumed);

    global->Trigger(DoorOpened{});
    Step();

    EXPECT_TRUE(watcher->Resumed);
}

TEST_F(WaitForEventTest, WaitDestroyedBeforeTheEventLeavesNoHandlerBehind)
{
    const int before = global->GetNumberOfHandlers();
    auto doomed = std::make_unique<WaitForEvent<DoorOpened>>();
    // An earlier handler of the same delivery destroys the wait: it is skipped, not called.
    global->Register(EventHandler<DoorOpened>([&](DoorOpened&) { doomed.reset(); }));
    {
        WaitForEvent<DoorOpened> gone;
    }
    // The two extra handlers are those of doomed and the lambda; gone has already removed its own.
    EXPECT_EQ(global->GetNumberOfHandlers(), before + 2);

    global->Trigger(DoorOpened{});

    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(global->GetNumberOfHandlers(), before + 1);
}

TEST_F(WaitForEventTest, GlobalAggregatorLetsTheFirstHandlerExceptionReachTheCaller)
{
    GlobalEventAggregator aggregator;
    int later = 0;
    aggregator.Register(EventHandler<DoorOpened>([&](DoorOpened&) { ++later; }));
    aggregator.Register(EventHandler<DoorOpened>([](DoorOpened&) { throw std::runtime_error("boom"); }));

    EXPECT_FALSE(aggregator.DelayExceptionsOnTrigger);
    EXPECT_THROW(aggregator.Trigger(DoorOpened{}), std::runtime_error);
    // The counter was registered first yet stays at 0: the handler registered after it runs before
    // it, and its exception ends the delivery.
    EXPECT_EQ(later, 0);
}

} // namespace
