/*
 * Tests the push manager and its deep-link adapter against a scripted messaging platform. The
 * fixture makes that script the current platform and creates a manager without loading it. One
 * test makes each step of the load fail in turn and checks the log, the token and the
 * registration. The other sends messages through the script and follows which of them the adapter
 * passes on as links, before, during and after its run.
 */
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "integrations/platform/FirebaseCoreManager.h"
#include "integrations/push/PushNotificationsDeepLinkAdapter.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ScriptedFirebaseMessaging.h"

namespace Vesk::PushNotifications
{
namespace
{

using GameTests::AGame;

class PushNotificationsTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        // Has to be in place before a manager loads, since LoadRoutine asks for the current
        // messaging at that moment.
        Engine::FirebaseMessaging::SetCurrent(messaging);
        manager = Engine::GameObject::Create("Push")->AddComponent<PushNotificationsManager>();
    }
    void TearDown() override
    {
        // The current messaging is global, so it is reset to keep this test's script out of the
        // next one.
        Engine::FirebaseMessaging::SetCurrent(nullptr);
        GameFixture::TearDown();
    }
    static Engine::FirebaseMessage Message(bool opened, std::string act)
    {
        return Engine::FirebaseMessage{opened, {{"act", std::move(act)}}};
    }

    std::shared_ptr<Engine::ScriptedFirebaseMessaging> messaging =
        std::make_shared<Engine::ScriptedFirebaseMessaging>();
    Engine::Ptr<PushNotificationsManager> manager;
};

TEST_F(PushNotificationsTest, EveryFailureOfThePlatformIsLoggedAndTheServiceStillRegisters)
{
    struct Case
    {
        bool subscribeThrows;
        bool permissionThrows;
        bool tokenThrows;
        std::string token;
        std::string error;
    };
    // At most one step fails in each row. A failed subscription leaves the token empty although
    // the token request itself would work, because the load stops before it; a failed permission
    // still gets "token-1".
    const std::vector<Case> cases{
        {false, false, false, "token-1", ""},
        {true, false, false, "", "[PushNotifications] Initialization failed, read later exception."},
        {false, true, false, "token-1", "[PushNotifications] Permission request failed, read later exception."},
        {false, false, true, "", "[PushNotifications] Token fetch failed, read later exception."},
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // A fresh script for each case, so neither the flags nor the listeners of the case before
        // carry over.
        messaging = std::make_shared<Engine::ScriptedFirebaseMessaging>();
        messaging->SubscribeThrows = cases[i].subscribeThrows;
        messaging->PermissionThrows = cases[i].permissionThrows;
        messaging->TokenThrows = cases[i].tokenThrows;
        Engine::FirebaseMessaging::SetCurrent(messaging);
        auto push = Engine::GameObject::Create("Push")->AddComponent<PushNotificationsManager>();
        std::vector<std::string> tokens;
        // Added before Load, because the token is signalled while loading and would be missed
        // afterwards.
        push->PushTokenReceived.AddListener(
            Engine::Signal<std::string>::Callback([&tokens](std::string token) { tokens.push_back(token); }));
        Engine::LogCapture capture;
        EXPECT_TRUE(push->Load(nullptr).IsCompletedSuccessfully()) << "case " << i;
        EXPECT_TRUE(AGame::IsServiceRegisteredWith(push)) << "case " << i;
        EXPECT_EQ(push->PushToken(), cases[i].token) << "case " << i;
        EXPECT_EQ(tokens.size(), cases[i].token.empty() ? 0u : 1u) << "case " << i;
        const std::vector<std::string> errors = capture.Errors();
        if (cases[i].error.empty())
            EXPECT_TRUE(errors.empty()) << "case " << i;
        else
            EXPECT_EQ(errors.front(), cases[i].error) << "case " << i;
        // Destroyed before the next case swaps the script, because OnDestroy unsubscribes from
        // whichever messaging is current at that time.
        Engine::DestroyImmediate(push->gameObject());
    }
    // Uses the fixture's manager, which was not loaded here: the dependencies must be known before
    // a load.
    bool waitsForTheCore = false;
    for (const std::type_index& type : manager->GetDependencies())
        waitsForTheCore = waitsForTheCore || type == std::type_index(typeid(Firebase::FirebaseCoreManager));
    EXPECT_TRUE(waitsForTheCore);
}

TEST_F(PushNotificationsTest, OnlyOpenedMessagesBecomeLinksTheEarlyOnesWhenTheAdapterStarts)
{
    ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    // Sent before there is an adapter. Of the three the empty one is dropped, which leaves 2
    // stored messages.
    messaging->Messages.Dispatch(Message(true, "shop"));
    messaging->Messages.Dispatch(std::nullopt);
    messaging->Messages.Dispatch(Message(false, "quests"));
    messaging->Tokens.Dispatch("token-2");
    EXPECT_EQ(manager->PushToken(), "token-2");
    ASSERT_EQ(manager->ReceivedMessages().size(), 2u);

    const auto startAdapter = [](std::vector<std::string>& links) {
        auto adapter = Engine::MakeObject<PushNotificationsDeepLinkAdapter>();
        // Connected before Initialize, which already signals the stored messages.
        adapter->DeepLinkReceived.AddListener(Engine::Signal<std::optional<DeepLinking::DeepLinkData>>::Callback(
            [&links](std::optional<DeepLinking::DeepLinkData> data) { links.push_back(data->at("act")); }));
        adapter->Initialize();
        return adapter;
    };
    std::vector<std::string> links;
    auto adapter = startAdapter(links);
    // "quests" was stored too but not opened, so "shop" is the only early link.
    EXPECT_EQ(links, std::vector<std::string>{"shop"});
    messaging->Messages.Dispatch(Message(false, "season"));
    messaging->Messages.Dispatch(Message(true, "pass"));
    EXPECT_EQ(links, (std::vector<std::string>{"shop", "pass"}));
    adapter->Terminate();
    // The adapter no longer listens, so its links stay at 2, but the manager still stores the
    // message.
    messaging->Messages.Dispatch(Message(true, "later"));
    EXPECT_EQ(links.size(), 2u);

    // A new deep-link service's adapter takes every opened message again.
    std::vector<std::string> again;
    // The manager now holds five messages: shop, quests, season, pass and later. The new adapter
    // replays all five and passes on the three opened ones, in order of arrival.
    startAdapter(again)->Terminate();
    EXPECT_EQ(again, (std::vector<std::string>{"shop", "pass", "later"}));
}

} // namespace
} // namespace Vesk::PushNotifications
