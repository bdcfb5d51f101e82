/*
 * Checks the Firebase sink against a scripted SDK that journals what reaches it. The fixture
 * installs that SDK, creates the sink and offers helpers that load the core service the sink waits
 * for. The tests follow the sink from waiting, through refused calls, to converted ones, and
 * finally place it in a MultiAnalyticsManager ahead of another sink. Calls are expected in the
 * journal only after Initialize has completed with status 0.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "integrations/analytics/sinks/FirebaseAnalyticsImplementation.h"
#include "integrations/analytics/sinks/MultiAnalyticsManager.h"
#include "integrations/platform/FirebaseCoreManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ScriptedFirebaseSdk.h"

namespace Vesk::Analytics
{
namespace
{

using Engine::FirebaseParameter;

/// Counts the parameter-list events that reach it after the sink under test.
class CountingSink final : public AAnalyticsImplementation
{
public:
    AvailabilityState Availability() override { return AvailabilityState::Initialized; }
    void LogEvent(const std::string&) override {}
    void LogEvent(const std::string&, const std::string&, int32_t) override {}
    void LogEvent(const std::string&, const std::string&, int64_t) override {}
    void LogEvent(const std::string&, const std::string&, double) override {}
    void LogEvent(const std::string&, const std::string&, const std::string&) override {}
    // Counts calls, not parameters: a list of two entries adds one.
    void LogEvent(const std::string&, const AnalyticsParameters&) override { ++Events; }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetCurrentScreen(const std::string&, const std::string&) override {}
    int Events = 0;
};

class FirebaseAnalyticsTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        // The scripted SDK is made current before the sink is created, so it is in place for
        // anything the sink does.
        Engine::FirebaseSdk::SetCurrent(sdk);
        sink = Engine::GameObject::Create("Firebase Analytics")->AddComponent<FirebaseAnalyticsImplementation>();
    }
    void TearDown() override
    {
        // The current SDK is global to the tests, so it is cleared here to keep this one from
        // reaching the next test.
        Engine::FirebaseSdk::SetCurrent(nullptr);
        GameFixture::TearDown();
    }

    /// Loads the platform's core service, answering `status`.
    Engine::Ptr<Firebase::FirebaseCoreManager> LoadCore(int status)
    {
        sdk->Status = status;
        auto core = Engine::GameObject::Create("Firebase")->AddComponent<Firebase::FirebaseCoreManager>();
        // The load is only started here; the Step below lets it finish. The expectation covers the
        // task, not the status, so a status of 2 also has to complete successfully.
        Engine::Task<> load = core->Load(nullptr);
        Step();
        EXPECT_TRUE(load.IsCompletedSuccessfully());
        return core;
    }
    // Starts the sink first and loads the core second, since the sink's task stays pending until
    // the core has answered. An ASSERT failure leaves only this helper, not the test that called
    // it.
    void Initialize()
    {
        Engine::Task<> initialize = sink->Initialize();
        LoadCore(0);
        ASSERT_TRUE(initialize.IsCompletedSuccessfully());
        // Drops whatever start-up wrote, so a test's journal holds only its own calls.
        sdk->Journal.clear();
    }

    // GoogleTest builds a new fixture object for each test, so the journal and lists start empty
    // every time.
    std::shared_ptr<Engine::ScriptedFirebaseSdk> sdk = std::make_shared<Engine::ScriptedFirebaseSdk>();
    Engine::Ptr<FirebaseAnalyticsImplementation> sink;
};

TEST_F(FirebaseAnalyticsTest, TakesItsAvailabilityFromTheCoreServiceOnce)
{
    using enum AvailabilityState;
    // Status 0 must end in Initialized and 2 in Failed. In both rounds the Initialize task
    // succeeds: failure is told through the availability, not through the task.
    for (const auto& [status, expected] : std::vector<std::pair<int, AvailabilityState>>{{0, Initialized}, {2, Failed}})
    {
        auto firebase = Engine::GameObject::Create("F")->AddComponent<FirebaseAnalyticsImplementation>();
        std::vector<AvailabilityState> dispatched;
        Engine::Signal<AvailabilityState>::Callback record = [&](AvailabilityState state) {
            dispatched.push_back(state);
        };
        // Added before Initialize starts, so no state change can be missed.
        firebase->AvailabilityStateChangeSignal.AddListener(record);
        Engine::Task<> initialize = firebase->Initialize();
        // Two steps without a core service show that the sink really waits instead of failing or
        // finishing early.
        Step(2);
        EXPECT_FALSE(initialize.IsCompleted());
        EXPECT_EQ(firebase->Availability(), Uninitialized);
        Engine::LogCapture capture;
        auto core = LoadCore(status);
        EXPECT_TRUE(initialize.IsCompletedSuccessfully());
        EXPECT_EQ(firebase->Availability(), expected);
        // Comparing the whole vector proves a single dispatch: a repeated or intermediate state
        // would make it longer.
        EXPECT_EQ(dispatched, std::vector<AvailabilityState>{expected});
        // Removes the loaded core so that the second round begins without one, as its pending
        // check needs.
        Engine::DestroyImmediate(core->gameObject());
    }
}

TEST_F(FirebaseAnalyticsTest, SendsNothingBeforeItIsInitialized)
{
    Engine::LogCapture capture;
    sink->LogEvent("e");
    sink->LogEvent("e", AnalyticsParameters{AnalyticsParameter("a", int32_t{1})});
    sink->SetUserProperty("p", "v");
    sink->SetUserId("u");
    sink->SetCurrentScreen("N", "C");
    const std::string prefix = "[FirebaseAnalyticsImplementation] Firebase not initialized! ";
    // One error per call, in call order. Both event forms give the same text, because the message
    // names the event and leaves out its parameters.
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{
                                    prefix + "Event 'e' will not be logged",
                                    prefix + "Event 'e' will not be logged",
                                    prefix + "Property 'p' will not be logged",
                                    prefix + "UserId 'u' will not be logged",
                                    prefix + "Screen 'N' will not be logged",
                                }));
    EXPECT_TRUE(sdk->Journal.empty());
}

TEST_F(FirebaseAnalyticsTest, ConvertsTheCallsForThePlatform)
{
    Initialize();
    sink->LogEvent("e");
    sink->LogEvent("e", "n", int32_t{5});
    sink->LogEvent("e", "n", int64_t{6});
    sink->LogEvent("e", "n", 0.5);
    sink->LogEvent("e", "n", std::string("t"));
    // Six entries go in and four come out: the absent entry and the one with an empty value are
    // both dropped without stopping the rest.
    sink->LogEvent("list", AnalyticsParameters{AnalyticsParameter("i", int32_t{5}), std::nullopt,
                                               AnalyticsParameter("none", AnalyticsValue{}),
                                               AnalyticsParameter("l", int64_t{6}), AnalyticsParameter("d", 0.5),
                                               AnalyticsParameter("s", "t")});
    sink->SetUserProperty("p", "v");
    sink->SetUserId("u");
    sink->SetCurrentScreen("N", "C");
    sink->SetConsent(true);
    sink->SetConsent(false);

    // A single value keeps its width (\"int 5\", \"long 6\"), a screen change travels as a
    // screen_view event with a list, and one consent flag sets two values alike.
    EXPECT_EQ(sdk->Journal,
              (std::vector<std::string>{"event e", "event e n int 5", "event e n long 6", "event e n double 0.500000",
                                        "event e n string t", "event list list", "property p=v", "user u",
                                        "event screen_view list", "consent granted granted", "consent denied denied"}));
    ASSERT_EQ(sdk->Lists.size(), 2u);
    // Inside a list the 32-bit 5 arrives widened to 64 bits, unlike the single-parameter call,
    // which was journalled as int.
    EXPECT_EQ(sdk->Lists[0], (std::vector<FirebaseParameter>{
                                 {"i", int64_t{5}}, {"l", int64_t{6}}, {"d", 0.5}, {"s", std::string("t")}}));
    EXPECT_EQ(sdk->Lists[1],
              (std::vector<FirebaseParameter>{{"screen_name", std::string("N")}, {"screen_class", std::string("C")}}));
    EXPECT_EQ(sink->GetDependencies().ToVector(),
              std::vector<std::type_index>{std::type_index(typeid(Firebase::FirebaseCoreManager))});
}

TEST_F(FirebaseAnalyticsTest, AnUnsupportedParameterIsLoggedAndTheLaterSinksStillGetTheEvent)
{
    Initialize();
    auto later = Engine::GameObject::Create("Later")->AddComponent<CountingSink>();
    auto object = Engine::GameObject::Create("Dispatcher");
    // Kept inactive until the list is set, because Awake reads the list and would otherwise find
    // none.
    object->SetActive(false);
    auto dispatcher = object->AddComponent<MultiAnalyticsManager>();
    // The Firebase sink comes first on purpose: its trouble with a parameter must not keep the
    // event from the sink behind it.
    dispatcher->SetImplementations(std::vector<Engine::Ptr<AAnalyticsImplementation>>{sink, later});
    object->SetActive(true);
    Engine::LogCapture capture;

    // The supported parameter precedes the unsupported bool, so the sink has already taken one
    // entry when it meets the bad one.
    const AnalyticsParameters parameters{AnalyticsParameter("n", int32_t{1}), AnalyticsParameter("flag", true)};
    // ForEach has no catch, so an exception leaving the first sink would end the walk before
    // `later` was called.
    EXPECT_NO_THROW(dispatcher->LogEvent("e", parameters));

    EXPECT_EQ(capture.Errors(), std::vector<std::string>{"parameter type not supported (add branch in enum)"});
    // The whole event is dropped, not sent with only its supported parameter.
    EXPECT_TRUE(sdk->Journal.empty());
    EXPECT_EQ(later->Events, 1);
    // The next event starts from an empty list.
    dispatcher->LogEvent("next", AnalyticsParameters{AnalyticsParameter("n", int32_t{2})});
    // One list in total: the dropped event recorded none, and its n=1 does not turn up beside n=2.
    ASSERT_EQ(sdk->Lists.size(), 1u);
    EXPECT_EQ(sdk->Lists[0], (std::vector<FirebaseParameter>{{"n", int64_t{2}}}));
}

} // namespace
} // namespace Vesk::Analytics
