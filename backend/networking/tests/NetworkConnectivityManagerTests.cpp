/*
 * Runs the connectivity manager frame by frame against scripted HTTP answers, and in one test
 * against a local server that stalls. The fixture swaps in a probe that sends through the current
 * HTTP client, so a test steers the verdict by scripting answers per address or by setting the
 * device's reachability. A subclass replaces the error window with a counter that closes by
 * itself, which lets the require loop run without any user interface. Several tests measure frame
 * time, because the waits between passes are part of the behaviour they check.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "backend/networking/NetworkConnectivityManager.h"
#include "core/testing/GameTestSupport.h"
#include "platform/net/ConnectivityProbe.h"
#include "platform/net/HttpTransferClient.h"
#include "platform/runtime/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/FrameWaits.h"
#include "platform/testing/LoopbackHttpServer.h"
#include "platform/testing/ScriptedHttpClient.h"

namespace
{

using GameTests::AGame;
using Vesk::Networking::ConnectivityState;
using Vesk::Networking::INetworkConnectivityManager;
using Vesk::Networking::NetworkConnectivityManager;

// Counts the error windows and closes each a few frames after it opened; the address becomes reachable when the
// window given by ReachableAfterWindow closes.
class CountingConnectivityManager final : public NetworkConnectivityManager
{
public:
    int WindowsOpened = 0;
    // The count is at least 1 when it is compared, so -1 means no window makes the address
    // reachable.
    int ReachableAfterWindow = -1;
    std::function<void()> MakeReachable;

    Engine::Task<> OpenErrorWindow() override
    {
        Engine::Ptr<Engine::Object> self = shared_from_this();
        ++WindowsOpened;
        // Keeps the window open for a few frames, so the loop really suspends here instead of
        // going straight to the next check.
        co_await Engine::Tasks::DelayFrame(5);
        if (WindowsOpened == ReachableAfterWindow && MakeReachable)
            MakeReachable();
    }
};

class NetworkConnectivityManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        CreateGame();
        Engine::Net::HttpClient::SetCurrent(client);
        // This probe sends its requests through the client set above, which is how the scripted
        // answers reach the manager.
        Engine::Net::ConnectivityProbe::SetCurrent(std::make_shared<Engine::Net::HttpConnectivityProbe>());
        manager = Engine::GameObject::Create("Network")->AddComponent<CountingConnectivityManager>();
        // Neither address has an answer yet; until a test scripts one, a probe of it ends in a
        // connection error.
        manager->m_UrlsToCheckConnectionTo = {"https://first.test/", "https://second.test/"};
    }
    void TearDown() override
    {
        manager.reset();
        Engine::Net::ConnectivityProbe::SetCurrent(nullptr);
        Engine::Net::HttpClient::SetCurrent(nullptr);
        // Reachability is global state that some tests switch off; restoring it keeps them from
        // changing the tests that follow.
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        GameTests::GameFixture::TearDown();
    }

    // Steps until `task` completes, at most `seconds` of frame time; answers the seconds it took.
    template <class TaskType> double StepUntilDone(const TaskType& task, double seconds = 60.0)
    {
        int frames = 0;
        // The limit turns seconds into frames, so a task that never ends fails the expectation
        // below instead of hanging the run. A task that is already complete takes 0 seconds.
        const int limit = static_cast<int>(seconds / FrameDelta());
        while (!task.IsCompleted() && frames < limit)
        {
            Step();
            ++frames;
        }
        EXPECT_TRUE(task.IsCompleted());
        return frames * FrameDelta();
    }

    std::shared_ptr<Engine::Testing::ScriptedHttpClient> client =
        std::make_shared<Engine::Testing::ScriptedHttpClient>();
    Engine::Ptr<CountingConnectivityManager> manager;
};

TEST_F(NetworkConnectivityManagerTest, ARefusedFirstAddressThenAnAnsweringSecondConnects)
{
    // The first address stays unscripted, so its probe fails and is logged before the second
    // answers within the same pass.
    client->AnswerStatus("https://second.test/", 200);
    Engine::Task<bool> check = manager->CheckConnection();
    StepUntilDone(check);
    EXPECT_TRUE(check.Result());
    EXPECT_TRUE(manager->IsConnected());
    EXPECT_EQ(manager->State(), ConnectivityState::Connected);
    // Exactly two requests: the check stops at the first success and makes no further pass. The
    // assertion also guards the indexing below.
    ASSERT_EQ(client->Requests().size(), 2u);
    EXPECT_EQ(client->Requests()[0].method, Engine::Net::HttpMethod::Head);
    EXPECT_GT(client->Requests()[0].timeoutSeconds, 0.0);
    EXPECT_TRUE(log().ContainsFragment("[NetworkConnectivityManager] Connection error occurred (ConnectionError). "));
}

// Headless, the local probe is in use: a required connection is there in the first frame and nothing is sent.
TEST_F(NetworkConnectivityManagerTest, TheLocalProbeConnectsAtOnceWithoutARequest)
{
    Engine::Net::ConnectivityProbe::SetCurrent(nullptr);
    Engine::Task<> load = manager->Load([](float) {});
    // One frame at most, so none of the one-second waits of a failed pass took place.
    EXPECT_LE(StepUntilDone(load, 1.0), FrameDelta());
    EXPECT_TRUE(manager->IsConnected());
    EXPECT_EQ(manager->WindowsOpened, 0);
    EXPECT_TRUE(client->Requests().empty());
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

TEST_F(NetworkConnectivityManagerTest, AnErrorStatusCountsAsUnreachableAndIsLogged)
{
    // Connects first, so that the false at the end shows a verdict that changed and not the
    // initial value.
    client->AnswerStatus("https://second.test/", 200);
    Engine::Task<bool> connect = manager->CheckConnection();
    StepUntilDone(connect);
    ASSERT_TRUE(manager->IsConnected());
    manager->m_UrlsToCheckConnectionTo = {"https://first.test/"};
    client->AnswerStatus("https://first.test/", 500);
    log().Clear();
    Engine::Task<bool> check = manager->CheckConnection();
    StepUntilDone(check);
    EXPECT_FALSE(check.Result());
    EXPECT_FALSE(manager->IsConnected());
    // One address in three passes gives three failed probes, and each writes its own line.
    EXPECT_EQ(log().Count(Engine::LogLevel::Error,
                          "[NetworkConnectivityManager] Connection error occurred (ProtocolError). HTTP/1.1 500"),
              3);
}

TEST_F(NetworkConnectivityManagerTest, AnUnreachableDeviceAnswersFalseQuietlyAndKeepsTheVerdict)
{
    client->AnswerStatus("https://first.test/", 200);
    Engine::Task<bool> connect = manager->CheckConnection();
    StepUntilDone(connect);
    ASSERT_TRUE(manager->IsConnected());
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    log().Clear();
    // Taken after the first check; an equal count at the end proves that the second check sent
    // nothing.
    const size_t sent = client->Requests().size();
    Engine::Task<bool> check = manager->CheckConnection();
    StepUntilDone(check);
    EXPECT_FALSE(check.Result());
    // The result of the check and the verdict part ways here: false for the call, still connected
    // from the earlier probe.
    EXPECT_TRUE(manager->IsConnected());
    EXPECT_EQ(client->Requests().size(), sent);
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
}

TEST_F(NetworkConnectivityManagerTest, AnEmptyListAnswersFalseAfterThreeRealSeconds)
{
    manager->m_UrlsToCheckConnectionTo.clear();
    Engine::Task<bool> check = manager->CheckConnection();
    const double took = StepUntilDone(check);
    EXPECT_FALSE(check.Result());
    // Three passes without a probe leave just the three waits of one second; the tolerance covers
    // rounding to whole frames.
    EXPECT_NEAR(took, 3.0, 0.1);
}

TEST_F(NetworkConnectivityManagerTest, WithoutARequiredConnectionLoadingGoesOnOfflineAfterAboutThreeSeconds)
{
    manager->m_RequireConnection = false;
    Engine::Application::SetInternetReachability(Engine::NetworkReachability::NotReachable);
    Engine::Task<> load = manager->Load([](float) {});
    const double took = StepUntilDone(load);
    // One check of three passes and no window: the load completes even though the check failed.
    EXPECT_NEAR(took, 3.0, 0.1);
    EXPECT_FALSE(manager->IsConnected());
    EXPECT_EQ(manager->WindowsOpened, 0);
    EXPECT_TRUE(AGame::IsServiceRegistered<INetworkConnectivityManager>());
    EXPECT_TRUE(AGame::IsServiceRegistered<NetworkConnectivityManager>());
}

TEST_F(NetworkConnectivityManagerTest, ARequiredConnectionReopensTheWindowUntilAProbeGetsThrough)
{
    manager->ReachableAfterWindow = 3;
    // Windows 1 and 2 close with the address still refused. Closing the third scripts the answer,
    // so the next check succeeds at its first probe and the count stays at 3.
    manager->MakeReachable = [this] { client->AnswerStatus("https://first.test/", 204); };
    Engine::Task<> load = manager->Load([](float) {});
    StepUntilDone(load);
    EXPECT_EQ(manager->WindowsOpened, 3);
    EXPECT_TRUE(manager->IsConnected());
    ASSERT_TRUE(AGame::IsServiceRegistered<INetworkConnectivityManager>());
    // Read through the registered interface, so this also covers the view that passes the verdict
    // on.
    EXPECT_TRUE(AGame::Service<INetworkConnectivityManager>()->IsConnected());

    // A resume starts the loop again without awaiting it.
    manager->MakeReachable = nullptr;
    // Makes the address fail again before the resume; otherwise the first probe would succeed and
    // no window would open.
    client->AnswerStatus("https://first.test/", 503);
    runtime().SimulatePause(true);
    runtime().SimulatePause(false);
    // The failed check takes three seconds and then opens window 4. Its five frames and another
    // three-second check do not fit into the second that is left.
    StepSeconds(4.0);
    EXPECT_EQ(manager->WindowsOpened, 4);
}

TEST_F(NetworkConnectivityManagerTest, WithoutAnErrorWindowTheRequireLoopLogsAndStillWaitsBetweenChecks)
{
    // The plain class, because the counting one overrides the window method whose error message is
    // checked here.
    auto plain = Engine::GameObject::Create("Plain")->AddComponent<NetworkConnectivityManager>();
    plain->m_UrlsToCheckConnectionTo.clear();
    Engine::Task<> require = plain->RequireConnection();
    StepSeconds(10.0);
    EXPECT_FALSE(require.IsCompleted());
    // Checks take 3 s each here, and the window that is missing completes at once: one check per 3 s at most.
    const int windowErrors =
        log().Count(Engine::LogLevel::Error, "[NetworkConnectivityManager] No error window to show: "
                                             "no window manager is registered");
    // With an empty list the checks end at about 3, 6 and 9 seconds, which makes three messages in
    // ten seconds; the upper bound of four leaves room for frame rounding and would catch a loop
    // that spins.
    EXPECT_GE(windowErrors, 3);
    EXPECT_LE(windowErrors, 4);
    plain->m_UrlsToCheckConnectionTo = {"https://first.test/"};
    client->AnswerStatus("https://first.test/", 200);
    // The running check works on its copy of the empty list, so the new address is used from the
    // next check on. Finishing the loop also leaves no coroutine waiting when the test ends.
    StepUntilDone(require, 10.0);
}

// The real client, counting the requests still unanswered so the test waits on an answer only while one is due.
class InFlightHttpClient final : public Engine::Net::IHttpClient
{
public:
    Engine::Net::HttpTransferClient real;
    int inFlight = 0;

    void Send(Engine::Net::HttpRequest request, Engine::Net::HttpCompletion completion) override
    {
        ++inFlight;
        real.Send(std::move(request), [this, completion](Engine::Net::HttpResponse response) {
            // Lowered on delivery, before the completion resumes the check, so the count is zero
            // during the manager's one-second waits.
            --inFlight;
            completion(std::move(response));
        });
    }
    void DeliverAnswers() override { real.DeliverAnswers(); }
};

TEST_F(NetworkConnectivityManagerTest, AProbeOfAServerThatNeverAnswersEndsAtItsTimeOut)
{
    Engine::Testing::LoopbackHttpServer server;
    server.Script("/stall", Engine::Testing::LoopbackReply{200, "", {}, true});
    auto real = std::make_shared<InFlightHttpClient>();
    Engine::Net::HttpClient::SetCurrent(real);
    manager->m_UrlsToCheckConnectionTo = {server.Url("/stall")};
    // Kept short because this time-out passes in real time, once for each of the three passes.
    manager->ProbeTimeoutSeconds = 0.2;
    Engine::Task<bool> check = manager->CheckConnection();
    for (int i = 0; i < 1000 && !check.IsCompleted(); ++i)
    {
        // Blocks in real time while an answer is due, as stepped frames run faster than the clock
        // and could use up the loop first. With nothing in flight it just steps through the wait
        // between passes.
        if (real->inFlight > 0 && !real->real.WaitForAnswer(std::chrono::seconds(5)))
            break;
        Step();
    }
    ASSERT_TRUE(check.IsCompleted());
    EXPECT_FALSE(check.Result());
    // One address in three passes: three requests arrive, and each ends as a logged connection
    // error, not as a hang.
    EXPECT_EQ(server.Received().size(), 3u);
    EXPECT_EQ(log().Messages(Engine::LogLevel::Error).size(), 3u);
    EXPECT_TRUE(log().ContainsFragment("[NetworkConnectivityManager] Connection error occurred (ConnectionError). "));
}

} // namespace
