/*
 * Exercises MultiAnalyticsManager with sinks that write what they receive to one shared journal,
 * so the order across sinks can be compared as plain text. The fixture builds sinks with a chosen
 * state and dispatchers whose list is in place before activation. The tests cover combined
 * availability, forwarding, initialisation order and repeated dispatch, and end with the mock
 * sink. A sink's state is a plain field, so a test changes it first and then dispatches the signal
 * by hand.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "integrations/analytics/sinks/MockAnalyticsImplementation.h"
#include "integrations/analytics/sinks/MultiAnalyticsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

namespace Vesk::Analytics
{
namespace
{

/// Writes every call it gets, with its own name, to a journal shared by all the sinks of a test.
class JournalSink final : public AAnalyticsImplementation
{
public:
    AvailabilityState Availability() override { return State; }
    void LogEvent(const std::string& eventName) override { Note(eventName); }
    void LogEvent(const std::string& eventName, const std::string& name, int32_t value) override
    {
        // The letter before the value (i, l, d or s) marks the overload that ran, so a value sent
        // through the wrong width shows up in the journal.
        Note(eventName + " " + name + " i" + std::to_string(value));
    }
    void LogEvent(const std::string& eventName, const std::string& name, int64_t value) override
    {
        Note(eventName + " " + name + " l" + std::to_string(value));
    }
    void LogEvent(const std::string& eventName, const std::string& name, double value) override
    {
        // std::to_string prints a double with six decimals, hence 0.5 becomes \"d0.500000\".
        Note(eventName + " " + name + " d" + std::to_string(value));
    }
    void LogEvent(const std::string& eventName, const std::string& name, const std::string& value) override
    {
        Note(eventName + " " + name + " s" + value);
    }
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override
    {
        // Keeps the address only, to be compared with the caller's list; it must not be read once
        // that list is gone.
        LastParameters = &parameters;
        // The size counts absent entries too, so a list of one parameter and one nullopt is noted
        // as \"list2\".
        Note(eventName + " list" + std::to_string(parameters.size()));
    }
    void SetUserProperty(const std::string& propertyName, const std::string& value) override
    {
        Note("property " + propertyName + "=" + value);
    }
    void SetUserId(const std::string& userId) override { Note("user " + userId); }
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override
    {
        Note("screen " + screenName + "/" + screenClass);
    }
    Engine::Task<> Initialize() override
    {
        // Contains no suspension, so the task does not have to wait for a step of the game.
        Note("initialize");
        co_return;
    }

    // Needs Journal to be set, as the pointer starts null; the fixture's Sink helper does this
    // before handing the sink out.
    void Note(const std::string& call) { Journal->push_back(Name + ": " + call); }

    std::string Name;
    std::vector<std::string>* Journal = nullptr;
    AvailabilityState State = AvailabilityState::Initialized;
    const AnalyticsParameters* LastParameters = nullptr;
};

class MultiAnalyticsManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
    }

    // Gives each sink its own object and points it at the fixture's journal, which is what makes
    // the order between sinks visible.
    Engine::Ptr<JournalSink> Sink(const std::string& name, AvailabilityState state = AvailabilityState::Initialized)
    {
        auto sink = Engine::GameObject::Create(name)->AddComponent<JournalSink>();
        sink->Name = name;
        sink->Journal = &journal;
        sink->State = state;
        return sink;
    }
    /// A dispatcher created with `implementations` set, as a designer's would be.
    Engine::Ptr<MultiAnalyticsManager>
    Dispatcher(std::optional<std::vector<Engine::Ptr<AAnalyticsImplementation>>> implementations)
    {
        auto object = Engine::GameObject::Create("Dispatcher");
        // Holds back Awake until the list is set; on an active object it would run with no list
        // and subscribe to nothing.
        object->SetActive(false);
        auto dispatcher = object->AddComponent<MultiAnalyticsManager>();
        dispatcher->SetImplementations(std::move(implementations));
        object->SetActive(true);
        return dispatcher;
    }

    // The sinks hold this vector's address, so it has to stay in place while they are used.
    std::vector<std::string> journal;
};

TEST_F(MultiAnalyticsManagerTest, CombinesTheAvailabilityOfThePresentImplementations)
{
    using enum AvailabilityState;
    struct Case
    {
        std::optional<std::vector<std::optional<AvailabilityState>>> children; // none: no list; a none: absent
        AvailabilityState expected;
    };
    // The first three cases show that no list, an empty list and a list of absent entries all give
    // Failed. In the fifth, the walk passes a Failed and an absent entry before Initialized
    // decides it.
    const std::vector<Case> cases{
        {std::nullopt, Failed},
        {std::vector<std::optional<AvailabilityState>>{}, Failed},
        {std::vector<std::optional<AvailabilityState>>{std::nullopt}, Failed},
        {std::vector<std::optional<AvailabilityState>>{Initialized, Failed}, Initialized},
        {std::vector<std::optional<AvailabilityState>>{Failed, std::nullopt, Initialized}, Initialized},
        {std::vector<std::optional<AvailabilityState>>{Uninitialized, Failed}, Uninitialized},
        {std::vector<std::optional<AvailabilityState>>{Failed, Failed}, Failed},
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        std::optional<std::vector<Engine::Ptr<AAnalyticsImplementation>>> implementations;
        if (cases[i].children)
        {
            // Creates an empty list, which differs from leaving the optional unset: this separates
            // the first case from the second.
            implementations.emplace();
            for (const auto& child : *cases[i].children)
                implementations->push_back(child ? Sink("s", *child) : nullptr);
        }
        // The index is printed on failure because all cases share this one expectation.
        EXPECT_EQ(Dispatcher(std::move(implementations))->Availability(), cases[i].expected) << "case " << i;
    }
}

TEST_F(MultiAnalyticsManagerTest, ForwardsEveryCallToEachPresentImplementationInOrder)
{
    auto first = Sink("a");
    auto second = Sink("b");
    // The null between the two sinks checks that an absent entry is stepped over and does not end
    // the walk.
    auto dispatcher = Dispatcher(std::vector<Engine::Ptr<AAnalyticsImplementation>>{first, nullptr, second});
    const AnalyticsParameters parameters{AnalyticsParameter("p", int32_t{1}), std::nullopt};

    dispatcher->LogEvent("e");
    dispatcher->LogEvent("e", "n", int32_t{5});
    dispatcher->LogEvent("e", "n", int64_t{6});
    dispatcher->LogEvent("e", "n", 0.5);
    dispatcher->LogEvent("e", "n", std::string("t"));
    dispatcher->LogEvent("e", parameters);
    dispatcher->SetUserProperty("k", "v");
    dispatcher->SetUserId("u");
    dispatcher->SetCurrentScreen("N", "C");

    const std::vector<std::string> calls{"e",       "e n i5",       "e n l6", "e n d0.500000", "e n st",
                                         "e list2", "property k=v", "user u", "screen N/C"};
    std::vector<std::string> expected;
    // Each call must reach both sinks before the next call starts, so the expected journal
    // alternates: \"a: e\", \"b: e\", \"a: e n i5\", \"b: e n i5\" and so on.
    for (const auto& call : calls)
    {
        expected.push_back("a: " + call);
        expected.push_back("b: " + call);
    }
    EXPECT_EQ(journal, expected);
    // Equal addresses prove that both sinks got the caller's own list and not a copy.
    EXPECT_EQ(first->LastParameters, &parameters);
    EXPECT_EQ(second->LastParameters, &parameters);
}

TEST_F(MultiAnalyticsManagerTest, InitializesEachImplementationInOrder)
{
    auto dispatcher = Dispatcher(std::vector<Engine::Ptr<AAnalyticsImplementation>>{Sink("a"), nullptr, Sink("b")});
    // No Step is needed, since nothing on the way suspends.
    EXPECT_TRUE(dispatcher->Initialize().IsCompletedSuccessfully());
    EXPECT_EQ(journal, (std::vector<std::string>{"a: initialize", "b: initialize"}));
    // Without a list, Initialize still completes successfully, although the availability would be
    // Failed.
    EXPECT_TRUE(Dispatcher(std::nullopt)->Initialize().IsCompletedSuccessfully());
}

TEST_F(MultiAnalyticsManagerTest, DispatchesItsAvailabilityAgainWhenAWaitingImplementationChanges)
{
    using enum AvailabilityState;
    auto ready = Sink("ready");
    auto waiting = Sink("waiting", Uninitialized);
    auto failing = Sink("failing", Uninitialized);
    // Both sinks are Uninitialized when the dispatcher awakes, so it subscribes to both.
    auto dispatcher = Dispatcher(std::vector<Engine::Ptr<AAnalyticsImplementation>>{failing, waiting});
    // Only waiting implementations are listened to: one Initialized at creation never makes the dispatcher dispatch.
    auto other = Dispatcher(std::vector<Engine::Ptr<AAnalyticsImplementation>>{ready});
    std::vector<AvailabilityState> dispatched;
    Engine::Signal<AvailabilityState>::Callback record = [&](AvailabilityState state) { dispatched.push_back(state); };
    dispatcher->AvailabilityStateChangeSignal.AddListener(record);
    // The same recorder listens to both dispatchers, so a dispatch from `other` would appear as an
    // extra entry.
    other->AvailabilityStateChangeSignal.AddListener(record);

    // The state is set before the signal because the dispatcher asks Availability again and
    // ignores the dispatched value.
    failing->State = Failed;
    failing->AvailabilityStateChangeSignal.Dispatch(Failed);
    waiting->State = Initialized;
    waiting->AvailabilityStateChangeSignal.Dispatch(Initialized);
    ready->AvailabilityStateChangeSignal.Dispatch(Failed);
    // The first signal finds Failed and Uninitialized, which combine to Uninitialized; the second
    // finds Failed and Initialized, giving Initialized. The signal from `ready` adds nothing.
    EXPECT_EQ(dispatched, (std::vector<AvailabilityState>{Uninitialized, Initialized}));

    Engine::DestroyImmediate(dispatcher->gameObject());
    // The test's own pointer still keeps the dispatcher alive, so the callback's weak check would
    // let this through; the count stays at 2 because OnDestroy removed the listener.
    waiting->AvailabilityStateChangeSignal.Dispatch(Initialized);
    EXPECT_EQ(dispatched.size(), 2u);
}

TEST_F(MultiAnalyticsManagerTest, TheMockAcceptsEverythingWithTheDesignersAvailability)
{
    auto mock = Engine::GameObject::Create("Mock")->AddComponent<MockAnalyticsImplementation>();
    EXPECT_EQ(mock->Availability(), AvailabilityState::Initialized);
    mock->SetAvailability(AvailabilityState::Failed);
    // With the mock as the only sink, the combined availability is simply the mock's own.
    EXPECT_EQ(Dispatcher(std::vector<Engine::Ptr<AAnalyticsImplementation>>{mock})->Availability(),
              AvailabilityState::Failed);
    AnalyticsParameters parameters{AnalyticsParameter("flag", true)};
    // A bool parameter, which the Firebase sink refuses with an error, is accepted here without
    // any effect.
    mock->LogEvent("e", parameters);
}

} // namespace
} // namespace Vesk::Analytics
