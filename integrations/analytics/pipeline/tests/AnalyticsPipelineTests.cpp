/*
 * Drives the analytics manager against a recording sink and checks service registration,
 * contextual parameters, conversion events, screen changes and the undoing of subscriptions. The
 * fixture creates a game and one sink component; LoadManager then builds a manager on its own
 * object, gives it that sink if asked, and loads it. What the sink and the listeners record is
 * compared as ordered text. The last test needs no game and checks how a parameter list becomes a
 * dictionary.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/IEvent.h"
#include "core/testing/GameTestSupport.h"
#include "integrations/analytics/pipeline/BaseAnalyticsManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

namespace Vesk::Analytics
{
namespace
{

using EngagementTracking::IEngagementTimeTracker;

/// Records what reaches it as text; its availability is the test's to set and dispatch.
class RecordingImplementation final : public AAnalyticsImplementation
{
public:
    AvailabilityState Availability() override { return State; }
    void LogEvent(const std::string& eventName) override { Calls.push_back(eventName); }
    void LogEvent(const std::string& eventName, const std::string&, int32_t) override { Calls.push_back(eventName); }
    void LogEvent(const std::string& eventName, const std::string&, int64_t) override { Calls.push_back(eventName); }
    void LogEvent(const std::string& eventName, const std::string&, double) override { Calls.push_back(eventName); }
    void LogEvent(const std::string& eventName, const std::string&, const std::string&) override
    {
        Calls.push_back(eventName);
    }
    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) override
    {
        // The count covers absent entries too, so event e with one value and one absent entry is
        // recorded as e/2.
        Calls.push_back(eventName + "/" + std::to_string(parameters.size()));
    }
    void SetUserProperty(const std::string& propertyName, const std::string&) override
    {
        Calls.push_back(propertyName);
    }
    void SetUserId(const std::string& userId) override { Calls.push_back(userId); }
    void SetCurrentScreen(const std::string& screenName, const std::string& screenClass) override
    {
        Calls.push_back("screen " + screenName + " " + screenClass);
    }

    AvailabilityState State = AvailabilityState::Initialized;
    std::vector<std::string> Calls;
};

// A tracker with constant answers: its total of 75 is also the gap between its timestamps 1 and
// 76. Only the eligibility is the test's to change.
class FixedTracker final : public Engine::Object, public IEngagementTimeTracker
{
public:
    bool IsUserEligibleForTracking() override { return Eligible; }
    std::optional<int64_t> TotalUserEngagement() override { return 75; }
    int64_t TrackingStartTimestamp() override { return 1; }
    int64_t GetCurrentTimestamp() override { return 76; }
    int32_t GetCurrentRetentionDays() override { return 0; }
    Saving::Dirty::DirtyFlag SavingDirtyFlag() const override { return Saving::Dirty::DirtyFlag::OnEndOfFrame; }
    void SetSavingDirtyFlag(Saving::Dirty::DirtyFlag) override {}
    bool Eligible = true;
};

struct Ping : public Core::Events::IEvent
{
};

/// A manager whose bookkeeping a test drives.
class SubscribingManager final : public BaseAnalyticsManager
{
public:
    using BaseAnalyticsManager::RegisterEventHandler;
    using BaseAnalyticsManager::RegisterSignalListener;
};

class AnalyticsPipelineTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        implementation = Engine::GameObject::Create("Sink")->AddComponent<RecordingImplementation>();
    }

    // Replaces the held manager with a new one on a new object. The implementation must be set
    // before Load, since loading awaits its Initialize and then reads its availability. The
    // recording sink inherits an Initialize that finishes at once, so Load is expected to complete
    // without a frame passing.
    Engine::Ptr<SubscribingManager> LoadManager(bool withImplementation = true)
    {
        manager = Engine::GameObject::Create("Analytics")->AddComponent<SubscribingManager>();
        if (withImplementation)
            manager->SetImplementation(implementation);
        EXPECT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        return manager;
    }
    bool Registered() const { return GameTests::AGame::IsServiceRegistered<IAnalytics>(); }

    Engine::Ptr<RecordingImplementation> implementation;
    Engine::Ptr<SubscribingManager> manager;
};

TEST_F(AnalyticsPipelineTest, RegistersOnlyOnceTheImplementationIsInitialized)
{
    struct Case
    {
        std::optional<AvailabilityState> atLoad; // none: no implementation
        std::vector<AvailabilityState> dispatched;
        bool registered;
    };
    using enum AvailabilityState;
    // Failed followed by Initialized still registers, since the listener stays attached after a
    // state it ignores. Failed alone, or Failed at load followed by Uninitialized, does not.
    const std::vector<Case> cases{
        {std::nullopt, {}, false},        {Initialized, {}, true},
        {Uninitialized, {Failed}, false}, {Uninitialized, {Failed, Initialized}, true},
        {Failed, {Uninitialized}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        if (cases[i].atLoad)
            implementation->State = *cases[i].atLoad;
        LoadManager(cases[i].atLoad.has_value());
        for (AvailabilityState state : cases[i].dispatched)
            implementation->AvailabilityStateChangeSignal.Dispatch(state);
        EXPECT_EQ(Registered(), cases[i].registered) << "case " << i;
        // All cases share one sink, so the manager goes away here and takes its listener off the
        // signal before the next case.
        Engine::DestroyImmediate(manager->gameObject());
        EXPECT_FALSE(Registered()) << "case " << i;
    }
}

TEST_F(AnalyticsPipelineTest, ContextAppendsTheEngagedSecondsOrAnAbsentEntry)
{
    LoadManager();
    AnalyticsParameters parameters{AnalyticsParameter("a", int32_t{1})};
    // No tracker is registered yet, so the list grows from 1 entry to 2 and the new one is absent.
    manager->LogEvent("e", parameters, true);
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_FALSE(parameters[1].has_value());

    auto tracker = Engine::MakeObject<FixedTracker>();
    GameTests::AGame::RegisterService<IEngagementTimeTracker>(tracker);
    // The same list is passed again and grows to 3. The manager looks for the tracker afresh
    // because the first lookup failed, and now gets 75 as a 64-bit value.
    manager->LogEvent("e", parameters, true);
    ASSERT_EQ(parameters.size(), 3u);
    ASSERT_TRUE(parameters[2].has_value());
    EXPECT_EQ(parameters[2]->ParameterName, "timeInGame");
    EXPECT_EQ(parameters[2]->Value, AnalyticsValue(int64_t{75}));

    // The manager already holds the tracker, so this shows that eligibility is asked on each use.
    // With false passed below, the list stays at 3, hence the second e/3.
    tracker->Eligible = false;
    manager->LogEvent("e", parameters, false);
    EXPECT_EQ(manager->ParamTimeInGame(), std::nullopt);
    EXPECT_EQ(implementation->Calls, (std::vector<std::string>{"e/2", "e/3", "e/3"}));
}

TEST_F(AnalyticsPipelineTest, ConversionEventsReachListenersAndScreensAreForwardedOnChange)
{
    LoadManager();
    std::vector<std::string> conversions;
    IAnalytics::ConversionHandler handler = [&](const std::string& name, const AnalyticsParameters* parameters) {
        conversions.push_back(name + (parameters ? "/" + std::to_string(parameters->size()) : "/none"));
    };
    manager->AddOnConversionEvent(handler);
    manager->LogConversionEvent("install");
    manager->LogConversionEvent("buy", AnalyticsParameters{AnalyticsParameter("p", 2.5)});
    EXPECT_EQ(conversions, (std::vector<std::string>{"install/none", "buy/1"}));

    manager->SetCurrentScreen("A", "X");
    manager->SetCurrentScreen("A", "X");
    // Only the class differs, which is enough to forward; the repeated A/X above adds no call.
    manager->SetCurrentScreen("A", "Y");
    EXPECT_EQ(manager->LastScreenClass(), "Y");
    EXPECT_EQ(implementation->Calls, (std::vector<std::string>{"install", "buy/1", "screen A X", "screen A Y"}));
}

TEST_F(AnalyticsPipelineTest, DestructionUndoesEverySubscriptionOnce)
{
    LoadManager();
    // The undo callbacks hold references to these signals, so both must still be in scope when the
    // manager is destroyed below.
    Engine::Signal<> zero;
    Engine::Signal<int, int> two;
    std::vector<std::string> heard;
    manager->RegisterSignalListener(zero, Engine::Signal<>::Callback([&] { heard.push_back("zero"); }));
    manager->RegisterSignalListener(two, Engine::Signal<int, int>::Callback([&](int, int) { heard.push_back("two"); }));
    const auto& aggregator = GameTests::AGame::GlobalEventAggregator();
    ASSERT_TRUE(aggregator);
    // The game may have handlers of its own, so the final count is compared with this baseline and
    // not with zero.
    const int before = aggregator->GetNumberOfHandlers();
    manager->RegisterEventHandler<Ping>(Core::Events::EventHandler<Ping>([&](Ping&) { heard.push_back("ping"); }));
    zero.Dispatch();
    two.Dispatch(1, 2);
    Ping ping;
    aggregator->Trigger(ping);
    EXPECT_EQ(heard, (std::vector<std::string>{"zero", "two", "ping"}));

    Engine::DestroyImmediate(manager->gameObject());
    // Each source fires again after the destruction; a listener left behind would push the size
    // past 3.
    zero.Dispatch();
    two.Dispatch(1, 2);
    aggregator->Trigger(ping);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(aggregator->GetNumberOfHandlers(), before);
}

TEST(AnalyticsParameterTest, DictionaryKeepsTheLastOfEachNameAndSkipsAbsentEntries)
{
    // The later "a" replaces the integer 1 with the text "two", and the absent entry in between
    // adds nothing, so 1 entry remains.
    const AnalyticsParameters parameters{AnalyticsParameter("a", int32_t{1}), std::nullopt,
                                         AnalyticsParameter("a", "two")};
    const auto dictionary = ToDictionary(&parameters);
    ASSERT_TRUE(dictionary.has_value());
    ASSERT_EQ(dictionary->size(), 1u);
    EXPECT_EQ(dictionary->at("a"), AnalyticsValue(std::string("two")));
    EXPECT_EQ(ToDictionary(nullptr), std::nullopt);
}

} // namespace
} // namespace Vesk::Analytics
