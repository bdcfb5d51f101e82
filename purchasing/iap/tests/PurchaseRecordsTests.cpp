/*
 * Checks what the purchasing code keeps across a quit, and how the kept log is sent. One fixture
 * builds a manager and a tracker on one object, destroys them and builds them again, while the
 * store and the saved data stay in place, so the second run works from what the first one left.
 * Outcomes are read from a shared journal of text lines, whose order is part of the check. The
 * logger tests use a separate manager that is never loaded, and the send button tests replace the
 * webhook with a channel that records each message.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/testing/DataContainerTestSupport.h"
#include "data/variables/preferences/PlayerPrefsStringListVariable.h"
#include "platform/diagnostics/Log.h"
#include "platform/purchasing/ProductCatalog.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/ScriptedStore.h"
#include "platform/text/Utf8.h"
#include "purchasing/PurchasingModule.h"
#include "platform/assets/Prefab.h"
#include "platform/ui/Button.h"
#include "purchasing/iap/IAPLogsSendButton.h"
#include "purchasing/iap/IAPManager.h"
#include "view/windows/WindowController.h"
#include "view/windows/WindowDefinition.h"
#include "view/windows/WindowManager.h"
#include "purchasing/iap/IAPPersistentLogger.h"
#include "purchasing/iap/LocallyInitiatedPurchasesTracker.h"
#include "purchasing/testing/IAPManagerFixture.h"
#include "purchasing/testing/IAPTestDoubles.h"

namespace Vesk::Purchasing::RecordsTests
{
namespace
{
using namespace Engine::Purchasing;
using namespace Vesk::Purchasing::Testing;
using GameTests::AGame;
using LocallyInitiatedPurchases::LocallyInitiatedPurchasesTracker;
using Logs::IAPPersistentLogger;
using GameState = Vesk::GameServices::IGameServicesManager::State;
using Strings = std::vector<std::string>;

class PurchaseRecordsTest : public IAPManagerFixture
{
protected:
    PurchaseRecordsTest() : IAPManagerFixture("records") {}

    void TearDown() override
    {
        // The tracker is this class's own handle, so it is let go before the base fixture takes
        // down what lies beneath it.
        tracker.reset();
        IAPManagerFixture::TearDown();
    }

    /// One object with the manager and, added before the manager loads, the tracker; the backend has answered.
    void Start()
    {
        // Kept in a local as well as registered, because the backend's answer is given by hand
        // further down, once the manager has loaded.
        auto gameServices = std::make_shared<FakeGameServices>();
        AGame::RegisterService<Vesk::GameServices::IGameServicesManager>(gameServices);
        listener = Engine::GameObject::Create("Listener")->AddComponent<ScriptedListener>();
        listener->ids = {"x"};
        // Copied once per start: changing the fixture's answer later affects only the next Start,
        // while a running listener has to be changed through listener->answer.
        listener->answer = answer;
        auto object = Engine::GameObject::Create("IAP");
        auto ids = Engine::MakeObject<LocallyInitiatedPurchasesTracker::IDsVariable>();
        // Each Start makes a new variable object; the constant save ID is what ties it to the
        // purchase IDs stored by the run before.
        ids->SetUniqueSaveID("localPurchases");
        tracker = object->AddComponent<LocallyInitiatedPurchasesTracker>();
        tracker->SetPurchaseIDs(ids);
        // Both signals write to the same journal as the listener, so a test can see which of the
        // two fired and that it came after the listener's processing.
        tracker->OnLocallyInitializedPurchaseClaimed().AddListener([](const Engine::Ptr<Product>& product) {
            GameTests::Journal().push_back("local " + product->definition().id);
        });
        tracker->OnRestorePurchaseClaimed().AddListener([](const Engine::Ptr<Product>& product) {
            GameTests::Journal().push_back("restored " + product->definition().id);
        });
        manager = object->AddComponent<IAPManager>();
        manager->PurchaseListeners().push_back(listener);
        // A failed ASSERT leaves only Start, not the test that called it.
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        // The load has to be complete before the backend answers; the Step then lets the manager
        // initialize and receive purchases still waiting in the store.
        gameServices->Finish(GameState::Initialized);
        Step();
    }

    // Stands in for leaving the game: only the two objects go, while the store, the container and
    // the registered services remain for the next Start.
    void Quit()
    {
        Engine::DestroyImmediate(manager->gameObject());
        Engine::DestroyImmediate(listener->gameObject());
    }

    Engine::Ptr<LocallyInitiatedPurchasesTracker> tracker;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
};

TEST_F(PurchaseRecordsTest, APurchaseStartedBeforeAQuitCountsAsStartedHereWhenDeliveredAfterTheRestart)
{
    Start();
    // No Step follows before Quit, so the purchase has been started but not yet delivered when the
    // manager goes.
    ASSERT_TRUE(manager->InitiatePurchase("x"));
    Quit();
    Step();
    GameTests::Journal().clear();
    Start();
    // Nothing is initiated in the second run, so the first entry is the late delivery, and "local"
    // can only come from the ID saved before the quit.
    EXPECT_EQ(GameTests::Journal(), (Strings{"Listener process x", "local x"}));
}

TEST_F(PurchaseRecordsTest, APendingProductKeepsItsIDTwoStartsBothCountAndADeliveryFromElsewhereIsRestored)
{
    // Set ahead of Start, which hands it to the listener.
    answer = PurchaseProcessingResult::Pending;
    Start();
    manager->InitiatePurchase("x");
    Step();
    EXPECT_TRUE(tracker->IsLocallyInitiatedPurchase("x"));
    listener->answer = PurchaseProcessingResult::Complete;
    // The first purchase is still pending, so the lock has to be off for a second one of the same
    // product to begin.
    manager->SetEnableSinglePurchaseLock(false);
    manager->InitiatePurchase("x");
    Step();
    EXPECT_EQ(GameTests::Journal().back(), "local x");
    // Starts are counted, not just remembered: two starts less one claim leave one record of "x".
    EXPECT_TRUE(tracker->IsLocallyInitiatedPurchase("x")) << "the pending purchase keeps its ID";

    // This is for the listener that the next Start creates; the current one was already switched
    // above.
    answer = PurchaseProcessingResult::Complete;
    Quit();
    GameTests::Journal().clear();
    Start();
    // The store delivers the pending purchase again after the restart, and the remaining record
    // makes it local.
    EXPECT_EQ(GameTests::Journal(), (Strings{"Listener process x", "local x"}));
    // Two starts and two claims leave no record, so the next delivery of "x", which nobody started
    // here, is reported as restored.
    EXPECT_FALSE(tracker->IsLocallyInitiatedPurchase("x"));
    store->DeliverPurchase("x", "receipt", "elsewhere");
    Step();
    EXPECT_EQ(GameTests::Journal().back(), "restored x");
}

/// The persistent logger on the manager's object, over a string variable of the container.
class PersistentLoggerTest : public PurchaseRecordsTest
{
protected:
    // Builds an object with its own manager beside the logger. That manager is not loaded, so it
    // rejects purchases, which gives the tests a warning to look for. The variable and the limit
    // are set before the Step, so they are in place when the first frame runs.
    Engine::Ptr<IAPPersistentLogger> AddLogger(int maxLogSize = 32000)
    {
        variable = MakeVariable<IAPPersistentLogger::LogsVariable>(definition, "iapLogs");
        auto object = Engine::GameObject::Create("Logged");
        auto loggedManager = object->AddComponent<IAPManager>();
        auto logger = object->AddComponent<IAPPersistentLogger>();
        logger->SetIAPLogsVariable(variable);
        logger->SetMaxLogSize(maxLogSize);
        logged = loggedManager;
        Step();
        return logger;
    }

    // Counts matches that do not overlap, so "aa" is found once in "aaa". The part must not be
    // empty, since the search would then resume at the same place forever.
    static int Occurrences(const std::string& text, const std::string& part)
    {
        int count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
            ++count;
        return count;
    }

    Engine::Ptr<IAPPersistentLogger::LogsVariable> variable;
    Engine::Ptr<IAPManager> logged;
};

TEST_F(PersistentLoggerTest, TheLogKeepsItsNewestCharactersAndCutsBetweenCharacters)
{
    // The first sample takes one byte per character and the second several, so a limit counted in
    // bytes would fail the second round.
    for (const std::string sample : {"abcdefghi", "\xC3\xA9\xE2\x82\xAC"})
    {
        auto logger = AddLogger(32000);
        std::string all;
        // A line of the first sample has 20 * 9 + 6 = 186 characters, so 216 lines make 40176. The
        // 32000 kept are 172 whole lines and 8 characters more, which puts the cut inside a line.
        while (Engine::Utf8Length(all) < 40000)
        {
            std::string line;
            for (int i = 0; i < 20; ++i)
                line += sample;
            logger->LogFormat(Engine::LogType::Log, line, nullptr, Vesk::Core::LogOption::None);
            all += "Log: " + line + "\n";
        }
        const std::string text = variable->GetValue();
        EXPECT_TRUE(Engine::IsValidUtf8(text));
        EXPECT_EQ(Engine::Utf8Length(text), 32000u);
        // Sizes here are in bytes on both sides, so this compares the kept text with the tail of
        // everything written.
        EXPECT_EQ(text, all.substr(all.size() - text.size()));
        Engine::DestroyImmediate(logger->gameObject());
    }
}

TEST_F(PersistentLoggerTest, WithTheDefaultsEachLineIsRecordedOnceAndSavedWithinASecond)
{
    auto logger = AddLogger();
    // These three go through the engine's log, not the logger's own methods: the error and the
    // exception are recorded, the warning is not.
    Engine::Logger::Write(Engine::LogLevel::Error, "engine failed");
    Engine::Logger::Write(Engine::LogLevel::Exception, "boom");
    Engine::Logger::Write(Engine::LogLevel::Warning, "engine warned");
    // The manager's own warning is recorded, unlike the engine's, and just once although it may
    // reach the logger by more than one way.
    logged->InitiatePurchase("x");
    logged->OnInitializeFailed(InitializationFailureReason::AppNotKnown, "m");
    const std::string text = variable->GetValue();
    EXPECT_EQ(Occurrences(text, "Error: engine failed\n"), 1) << text;
    EXPECT_EQ(Occurrences(text, "Exception: boom\nStackTrace:\n"), 1) << text;
    EXPECT_EQ(Occurrences(text, "engine warned"), 0) << text;
    EXPECT_EQ(Occurrences(text, "Warning: InitiatePurchase - Purchasing is not initialized!\n"), 1) << text;
    EXPECT_EQ(Occurrences(text, "Initialization failed: Is your App correctly uploaded"), 1) << text;
    // The variable already holds the line but the container's text does not, so saving is delayed.
    // A container without text counts as not holding it.
    EXPECT_EQ(ContainerText("records").value_or("").find("engine failed"), std::string::npos);
    StepSeconds(1.5);
    EXPECT_NE(ContainerText("records").value_or("").find("engine failed"), std::string::npos);
}

} // namespace
} // namespace Vesk::Purchasing::RecordsTests

namespace Vesk::Purchasing::RecordsTests
{
namespace
{
using Channel = Vesk::Integrations::Webhooks::IDiscordWebhookChannel;

/// Records each send and answers with the outcome set (none: the request never ends).
class RecordingChannel final : public Channel
{
public:
    // With no outcome set the task still ends, but the result keeps its initial value, which is
    // how a caller sees a request without an answer.
    Engine::Task<> Send(Message message, std::vector<TextFile> textFiles,
                        std::shared_ptr<WebRequestResult> result) override
    {
        sent.push_back(message);
        // Kept in step with the messages, so files[i] belongs to sent[i].
        files.push_back(textFiles);
        if (outcome && result)
            result->Result = *outcome;
        co_return;
    }
    std::vector<Message> sent;
    std::vector<std::vector<TextFile>> files;
    std::optional<RequestOutcome> outcome = RequestOutcome::Success;
};

class LogsSendButtonTest : public PurchaseRecordsTest
{
protected:
    void SetUp() override
    {
        PurchaseRecordsTest::SetUp();
        // The time of the last send is shared by all buttons, so one left by an earlier test would
        // block the first click here.
        Logs::IAPLogsSendButton::ResetSendTimeStamp();
        logs = MakeVariable<IAPPersistentLogger::LogsVariable>(definition, "iapLogs");
        logs->SetValue("Log: bought\n");
        userID = Engine::MakeObject<DataStructures::Variables::StringVariable>();
        userID->SetValue("player-7");
    }
    void TearDown() override
    {
        Logs::IAPLogsSendButton::ResetSendTimeStamp();
        PurchaseRecordsTest::TearDown();
    }

    // Puts the sender on the button's own object and returns the button, so that tests act only
    // through clicks. Each button made in a test shares the channel, the log and the user ID.
    Engine::Ptr<Engine::Button> MakeButton(Engine::Ptr<Vesk::View::WindowDefinition> thankYou = nullptr)
    {
        auto object = Engine::GameObject::Create("Send");
        auto button = object->AddComponent<Engine::Button>();
        auto sender = object->AddComponent<Logs::IAPLogsSendButton>();
        sender->SetWebhookChannel(channel);
        sender->SetIAPLogsVariable(logs);
        sender->SetUserIdVariable(userID);
        sender->SetThankYouWindow(std::move(thankYou));
        return button;
    }

    std::shared_ptr<RecordingChannel> channel = std::make_shared<RecordingChannel>();
    Engine::Ptr<IAPPersistentLogger::LogsVariable> logs;
    Engine::Ptr<DataStructures::Variables::StringVariable> userID;
};

TEST_F(LogsSendButtonTest, AClickSendsTheLogSilentlyWithTheUserIDAsText)
{
    MakeButton()->onClick().Dispatch();
    ASSERT_EQ(channel->sent.size(), 1u);
    EXPECT_EQ(channel->sent[0].m_UserName, Engine::Application::productName());
    EXPECT_EQ(channel->sent[0].m_Content, "player-7");
    EXPECT_EQ(channel->sent[0]._flags, "4096");
    ASSERT_EQ(channel->files[0].size(), 1u);
    EXPECT_EQ(channel->files[0][0].m_Filename, "IAPLogs.txt");
    EXPECT_EQ(channel->files[0][0].m_Data, "Log: bought\n");
    EXPECT_EQ(channel->files[0][0].GetContentTypeMIME(), "text/plain");
}

TEST_F(LogsSendButtonTest, SendsAreACooldownApartAcrossButtons)
{
    // Without an answer, the cooldown is shown to hold from the send itself, not from its success.
    channel->outcome.reset();
    auto first = MakeButton();
    auto second = MakeButton();
    first->onClick().Dispatch();
    first->onClick().Dispatch();
    // At 10 seconds the other button is still refused; 21 more make 31, and it may send. The
    // cooldown therefore ends somewhere between the two.
    StepSeconds(10);
    second->onClick().Dispatch();
    EXPECT_EQ(channel->sent.size(), 1u);
    StepSeconds(21);
    second->onClick().Dispatch();
    first->onClick().Dispatch();
    EXPECT_EQ(channel->sent.size(), 2u) << "the first button has sent already";
}

TEST_F(LogsSendButtonTest, ASuccessfulSendOpensTheThankYouWindowOnce)
{
    // The window manager has to be loaded before the click, as the thank-you window is opened
    // through it.
    auto windows = Engine::GameObject::Create("Windows")->AddComponent<Vesk::View::WindowManager>();
    ASSERT_TRUE(windows->Load(nullptr).IsCompletedSuccessfully());
    auto thankYou = Engine::MakeObject<Vesk::View::WindowDefinition>();
    thankYou->SetUniqueID("ThankYou");
    thankYou->SetPrefab(Engine::Prefab::FromFiller("ThankYou", [](const Engine::Ptr<Engine::GameObject>& windowRoot) {
        windowRoot->AddComponent<Vesk::View::WindowController<>>();
    }));
    int opened = 0;
    windows->WindowEventSignal().AddListener(
        [&](Vesk::View::WindowEventType type, const Engine::Ptr<Vesk::View::WindowDetail>&) {
            // Only the opening event is counted, so other events of the same window do not raise
            // the number.
            opened += type == Vesk::View::WindowEventType::Opening ? 1 : 0;
        });
    MakeButton(thankYou)->onClick().Dispatch();
    // Leaves some frames for the send's result to be seen and the window to open.
    Step(5);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(windows->IsWindowOpened(thankYou));
}

} // namespace
} // namespace Vesk::Purchasing::RecordsTests
