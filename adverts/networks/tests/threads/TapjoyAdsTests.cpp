/*
 * Checks the Tapjoy network and its offer wall against a scripted SDK, from connecting and consent
 * to balances and granted coins. SDK events are queued and handled on the next frame, so nearly
 * every action is followed by Step() before its result is read. The first fixture has the network
 * and wall alone and covers placements, balance requests, consent and start-up. The second adds
 * the advert, offer-wall and currency services, so a balance can be followed from the SDK through
 * the wall into a wallet. The currency parsing test needs no fixture because it calls static
 * functions.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/consent/ConsentManager.h"
#include "adverts/core/MultiSourceAdsManager.h"
#include "adverts/networks/TapjoyAds.h"
#include "adverts/offer_wall/OfferWallManager.h"
#include "core/testing/GameTestSupport.h"
#include "currency/model/BaseCurrencyManager.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/variables/StringVariable.h"
#include "data/testing/DataContainerTestSupport.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/ScriptedConsentPlatform.h"
#include "platform/testing/ScriptedOfferWallSdk.h"
#include "rewards/currency/GlobalCurrencyClaimer.h"

namespace Vesk::Adverts::TapjoyAds::NetworkTests
{
namespace
{
using Engine::ScriptedOfferWallSdk;
using Strings = std::vector<std::string>;

/// The network with its offer wall on one object, over a scripted SDK.
class TapjoyTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        sdk = std::make_shared<ScriptedOfferWallSdk>();
        // Both scripted platforms are made current before the components are added, so the
        // components cannot pick up anything else.
        Engine::OfferWallSdk::SetCurrent(sdk);
        consentPlatform = std::make_shared<Engine::ScriptedConsentPlatform>();
        Engine::ConsentPlatform::SetCurrent(consentPlatform);
        object = Engine::GameObject::Create("Tapjoy");
        wall = object->AddComponent<TapjoyOfferWallAds>();
        network = object->AddComponent<TapjoyAdverts>();
        network->m_AndroidAppKey = "key";
    }

    void TearDown() override
    {
        // The installer is static and outlives the test. Those set below capture local counters by
        // reference, so one left behind could write to a variable that no longer exists.
        TapjoyAdverts::SetIAPListenerInstaller(nullptr);
        object.reset();
        network.reset();
        wall.reset();
        GameFixture::TearDown();
        Engine::OfferWallSdk::SetCurrent(nullptr);
        Engine::ConsentPlatform::SetCurrent(nullptr);
    }

    /// Connects; the SDK's events reach the main thread on the next frame.
    void Connect()
    {
        // Initialize() alone is not enough: without the frame after it, the connect result would
        // still be queued and the network would look unstarted.
        network->Initialize();
        Step();
    }

    std::shared_ptr<ScriptedOfferWallSdk> sdk;
    std::shared_ptr<Engine::ScriptedConsentPlatform> consentPlatform;
    Engine::Ptr<Engine::GameObject> object;
    Engine::Ptr<TapjoyOfferWallAds> wall;
    Engine::Ptr<TapjoyAdverts> network;
    // Being a member, it captures from before SetUp(), so tests that compare the whole list of
    // messages also prove that building the components logged nothing of that kind.
    Engine::LogCapture capture;
};

// The wall keeps two SDK placements, "Offerwall" and "OfferwallMessage". Both are requested on
// connecting, but listeners hear of only one load, and a show prefers the message placement while
// it is ready.
TEST_F(TapjoyTest, TheMessageVariantShowsFirstAndOnlyTheOfferWallReportsLoading)
{
    std::vector<bool> loaded, visible;
    wall->OnLoadedChangeSignal().AddListener([&](bool value) { loaded.push_back(value); });
    wall->OnVisibleChangeSignal().AddListener([&](bool value) { visible.push_back(value); });
    Connect();
    ASSERT_TRUE(network->IsInitialized);
    ASSERT_TRUE(wall->Initialized());
    EXPECT_EQ(sdk->Journal, (Strings{"connect key", "create Offerwall", "create OfferwallMessage", "request Offerwall",
                                     "request OfferwallMessage"}));
    EXPECT_EQ(loaded, std::vector<bool>{true}) << "the message placement's content-ready dispatches nothing";
    EXPECT_TRUE(wall->IsMessageVariantLoaded());

    sdk->Journal.clear();
    EXPECT_TRUE(wall->ShowIfReady("shop"));
    EXPECT_EQ(sdk->Journal, Strings{"show OfferwallMessage"});
    // This is the caller's location, not the SDK placement that was shown: "shop" here, while the
    // journal names "OfferwallMessage".
    EXPECT_EQ(wall->CurrentPlacementID(), "shop");
    Step();
    EXPECT_TRUE(wall->IsVisible());
    EXPECT_FALSE(wall->ShowIfReady("again")) << "the wall is on screen";

    // With the message variant shown, the wall itself is next.
    wall->m_CheckRewardsOnClose = false;
    // The message placement gets no content after this, so it is not ready for the second show and
    // the choice falls to "Offerwall". With an answered request, the message variant could be
    // picked again.
    sdk->Requests["OfferwallMessage"] = ScriptedOfferWallSdk::RequestOutcome::Never;
    sdk->Dismiss("OfferwallMessage");
    Step();
    EXPECT_FALSE(wall->IsVisible());
    EXPECT_EQ(wall->CurrentPlacementID(), "");
    EXPECT_EQ(visible, (std::vector<bool>{true, false}));
    sdk->Journal.clear();
    EXPECT_TRUE(wall->ShowIfReady("menu"));
    EXPECT_EQ(sdk->Journal, Strings{"show Offerwall"});
}

// Every call to GetCurrencyUpdate() asks the SDK, but calls still waiting are settled together by
// the first answer, and listeners are told once. A failure also ends the waiting state, as a
// success does, so the wall does not stay stuck on a lost request.
TEST_F(TapjoyTest, BalanceRequestsBeforeTheAnswerShareOneAnswerAndAFailureCarriesItsText)
{
    Connect();
    // The answer is raised away from the main thread and held back until AnswerBalance(), which
    // makes it possible to look at the tasks before the answer, after it, and after the frame that
    // handles it.
    sdk->OnWorkerThread = true;
    sdk->Balance = ScriptedOfferWallSdk::BalanceOutcome::Delayed;
    std::vector<std::pair<CurrencyUpdates, std::string>> reports;
    wall->OnOfferWallCurrencyChangeSignal().AddListener(
        [&](const CurrencyUpdates& updates, const std::string& walletID) { reports.emplace_back(updates, walletID); });
    auto first = wall->GetCurrencyUpdate();
    auto second = wall->GetCurrencyUpdate();
    EXPECT_EQ(sdk->Count("balance"), 2);
    EXPECT_TRUE(wall->IsCurrencyUpdateRequested());
    sdk->AnswerBalance("gems", 120);
    EXPECT_FALSE(first.IsCompleted()) << "the answer waits for the main thread";
    Step();
    // One reported balance fills both numbers, so 120 gems give a change of 120 and a total of
    // 120.
    const CurrencyUpdates expected{OfferWallCurrencyUpdate("gems", 120, 120)};
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(first.Result(), expected);
    EXPECT_EQ(second.Result(), expected);
    // The second value is the wallet id, the same "TapjoyOfferWall" under which the grant test at
    // the end finds its shadow wallet.
    EXPECT_EQ(reports, (std::vector<std::pair<CurrencyUpdates, std::string>>{{expected, "TapjoyOfferWall"}}));
    EXPECT_FALSE(wall->IsCurrencyUpdateRequested());

    auto failed = wall->GetCurrencyUpdate();
    sdk->FailBalance("no connection");
    Step();
    ASSERT_TRUE(failed.IsFaulted());
    // The text is searched for within the full description, so the check holds even if the SDK's
    // message is wrapped in further text.
    EXPECT_EQ(Engine::DescribeException(failed.GetException()).find("no connection") != std::string::npos, true)
        << Engine::DescribeException(failed.GetException());
    EXPECT_FALSE(wall->IsCurrencyUpdateRequested());
}

TEST(TapjoyCurrencies, EntriesFromTheNetworkBecomeOneCreditsUpdateAndBadTextsAreLeftOut)
{
    Engine::LogCapture capture;
    // Two entries make one update: "credits" gives the change and "totalCredits" the total, so 5
    // and 40 become (5, 40). The unrelated "other" entry is ignored, though its value is no
    // number.
    const CurrencyUpdates good =
        TapjoyOfferWallAds::ProcessCurrencies({{"credits", "5"}, {"totalCredits", "40"}, {"other", "x"}});
    EXPECT_EQ(good, CurrencyUpdates{OfferWallCurrencyUpdate("credits", 5, 40)});
    EXPECT_EQ(TapjoyOfferWallAds::PrintCurrencyUpdates(good), "[credits-Change:5 Total:40]");
    EXPECT_EQ(TapjoyOfferWallAds::PrintCurrencyUpdates(
                  {OfferWallCurrencyUpdate("a", 1, 2), OfferWallCurrencyUpdate("b", 3, 4)}),
              "[a-Change:1 Total:2,b-Change:3 Total:4]");
    EXPECT_TRUE(capture.Errors().empty());

    // A number must fill the whole text and fit its type: "5 coins" has a tail, and twenty nines
    // exceed even 64 bits. One bad value drops the whole update, so the readable 5 in the second
    // map is not reported with a wrong total. Each map logs a single error and throws nothing.
    for (const std::map<std::string, std::string>& bad :
         {std::map<std::string, std::string>{{"credits", "5 coins"}, {"totalCredits", "40"}},
          std::map<std::string, std::string>{{"credits", "5"}, {"totalCredits", "99999999999999999999"}},
          std::map<std::string, std::string>{{"credits", ""}}})
    {
        capture.Sink().Clear();
        CurrencyUpdates updates;
        EXPECT_NO_THROW(updates = TapjoyOfferWallAds::ProcessCurrencies(bad));
        EXPECT_TRUE(updates.empty());
        EXPECT_EQ(capture.Errors().size(), 1u);
    }
}

// Consent is read while connecting, so each case sets it first. A required privacy options form is
// passed on as being subject to GDPR, and the purchase listener is installed only if personalised
// consent was given.
TEST_F(TapjoyTest, TheConnectionPassesConsentAndArmsPurchaseReportsOnlyWithPersonalisedConsent)
{
    struct Case
    {
        bool personalised;
        Engine::PrivacyOptionsRequirementStatus privacy;
        bool subjectToGdpr;
    };
    for (const Case& c : {Case{true, Engine::PrivacyOptionsRequirementStatus::Required, true},
                          Case{false, Engine::PrivacyOptionsRequirementStatus::NotRequired, false}})
    {
        SCOPED_TRACE(c.personalised);
        Vesk::Consent::ConsentManager::SetPersonalizedAdsConsentReceived(c.personalised);
        consentPlatform->PrivacyOptionsStatus = c.privacy;
        int armed = 0;
        TapjoyAdverts::SetIAPListenerInstaller([&](const Engine::Ptr<TapjoyAdverts>& armedNetwork) {
            // The installer has to receive this very network. Returning null means that no real
            // listener is created; only the call is counted.
            EXPECT_EQ(armedNetwork, network);
            ++armed;
            return nullptr;
        });
        // Without this the second case would meet a network that is already started and would not
        // connect again.
        network->IsInitialized = false;
        // The flags are emptied so that values from the previous case cannot pass for new ones. An
        // empty optional does not equal false, so the checks below demand that false was really
        // passed.
        sdk->UserConsent = sdk->SubjectToGdpr = sdk->BelowConsentAge = std::nullopt;
        Connect();
        EXPECT_EQ(sdk->UserConsent, c.personalised);
        EXPECT_EQ(sdk->SubjectToGdpr, c.subjectToGdpr);
        EXPECT_EQ(sdk->BelowConsentAge, false);
        EXPECT_EQ(armed, c.personalised ? 1 : 0);
    }
    network->m_TrackIAPs = false;
    network->IsInitialized = false;
    int armed = 0;
    TapjoyAdverts::SetIAPListenerInstaller([&](const Engine::Ptr<TapjoyAdverts>&) {
        ++armed;
        return nullptr;
    });
    // Consent is given here, so the tracking switch is the one thing left that can keep the count
    // at 0.
    Vesk::Consent::ConsentManager::SetPersonalizedAdsConsentReceived(true);
    Connect();
    EXPECT_EQ(armed, 0) << "purchase reports are switched off";
}

// A failed connection is logged as an error and a warning as a warning, both with the SDK's code
// and text, and neither marks the network as started. That is also why the second Connect()
// reaches the SDK again.
TEST_F(TapjoyTest, ConnectProblemsAreLoggedAndLeaveTheNetworkUninitialised)
{
    sdk->Connection = ScriptedOfferWallSdk::ConnectOutcome::Failed;
    sdk->ConnectCode = 7;
    sdk->ConnectMessage = "no network";
    Connect();
    EXPECT_EQ(capture.Errors(), Strings{"[TapjoyAdverts] Initialize failed (7): no network"});
    sdk->Connection = ScriptedOfferWallSdk::ConnectOutcome::Warning;
    Connect();
    EXPECT_EQ(capture.Warnings(), Strings{"[TapjoyAdverts] Initialize warning (7): no network"});
    sdk->SetUserIdFailed(3, "bad id");
    Step();
    EXPECT_EQ(capture.Warnings().back(), "[TapjoyAdverts] Unable to set UserID (3): bad id");
    EXPECT_FALSE(network->IsInitialized);
    EXPECT_FALSE(wall->Initialized());
}

// The component works in two stages: consent goes to the SDK while it is being added, and the
// connection follows within the next frames. Stored consent therefore has to be set before
// AddComponent().
TEST_F(TapjoyTest, TheConsentStartUpPassesConsentAtCreationAndStartsAnIdleNetworkOnce)
{
    Vesk::Consent::ConsentManager::SetPersonalizedAdsConsentReceived(true);
    object->AddComponent<TapjoyInitializeWithConsent>();
    EXPECT_EQ(sdk->UserConsent, true) << "passed when created";
    EXPECT_EQ(sdk->BelowConsentAge, false);
    Step(2);
    EXPECT_TRUE(network->IsInitialized);
    EXPECT_EQ(sdk->Count("connect key"), 1);

    const auto other = Engine::GameObject::Create("Other Tapjoy");
    auto connected = other->AddComponent<TapjoyAdverts>();
    connected->IsInitialized = true;
    other->AddComponent<TapjoyInitializeWithConsent>();
    Step(2);
    EXPECT_EQ(sdk->Count("connect key"), 1) << "an initialised network is not started again";
}

// Covers an SDK that something else connected before this network existed. The network then only
// takes over the state, without a connect call of its own, and passes on the user id it was given.
TEST_F(TapjoyTest, AnSdkConnectedAlreadyIsTakenUpAtStartWithTheCustomUserID)
{
    sdk->Connected = true;
    const auto other = Engine::GameObject::Create("Late Tapjoy");
    auto late = other->AddComponent<TapjoyAdverts>();
    auto userID = Engine::MakeObject<Vesk::DataStructures::Variables::StringVariable>();
    userID->SetValue("player-9");
    late->m_CustomUserID = userID;
    Step();
    EXPECT_TRUE(late->IsInitialized);
    EXPECT_EQ(sdk->Count("user player-9"), 1) << "it did not connect itself, so it sets the user id";
    EXPECT_EQ(sdk->Count("connect key"), 0);
}

/// The network as the only source of an advert service whose offer-wall service grants "credits" as coins.
class TapjoyOfferWallGrantTest : public Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        sdk = std::make_shared<ScriptedOfferWallSdk>();
        Engine::OfferWallSdk::SetCurrent(sdk);
        currencies = Engine::GameObject::Create("Currencies")->AddComponent<CurrencySystem::BaseCurrencyManager>();
        // The definitions are assigned before Load(), and the currency service is loaded before
        // the services that pay into it are created.
        currencies->m_CurrencyDefinitions = {coins};
        ASSERT_TRUE(currencies->Load(nullptr).IsCompletedSuccessfully());
        claimer =
            Engine::GameObject::Create("Claimers")->AddComponent<Rewards::CurrencyRewards::GlobalCurrencyClaimer>();
        auto object = Engine::GameObject::Create("Tapjoy");
        wall = object->AddComponent<TapjoyOfferWallAds>();
        network = object->AddComponent<TapjoyAdverts>();
        ads = Engine::GameObject::Create("Ads")->AddComponent<MultiSourceAdsManager>();
        ads->m_Adverts = {network};
        ASSERT_TRUE(ads->Load(nullptr).IsCompletedSuccessfully());
        offerWall = Engine::GameObject::Create("Offer wall")->AddComponent<OfferWallUtils::OfferWallManager>();
        // The SDK side speaks of "credits" and the game of coins; this entry links the two, so
        // that an update for "credits" lands in the coins pocket.
        offerWall->m_TranslationEntries = {{"credits", coins}};
        offerWall->SetAllowAsyncCreditUpdates(true);
        // Connecting comes last, once the services are loaded and async credit updates are
        // allowed, so no SDK event can arrive at a half-built chain.
        network->Initialize();
        Step();
    }

    void TearDown() override
    {
        // Services are destroyed before those they rely on: the offer wall before the adverts, and
        // the currencies last. Destruction is immediate because no further frame runs here. The
        // wall component is not listed since it shares the network's object and goes with it.
        for (const Engine::Ptr<Engine::Component>& service :
             {Engine::Ptr<Engine::Component>(offerWall), Engine::Ptr<Engine::Component>(ads),
              Engine::Ptr<Engine::Component>(network), Engine::Ptr<Engine::Component>(claimer),
              Engine::Ptr<Engine::Component>(currencies)})
            Engine::DestroyImmediate(service->gameObject());
        offerWall.reset();
        ads.reset();
        network.reset();
        wall.reset();
        claimer.reset();
        currencies.reset();
        Engine::OfferWallSdk::SetCurrent(nullptr);
        // The registry is global, so converters registered during the test are dropped here and
        // cannot affect later tests.
        Engine::TypeConverterRegistry::Global().ResetToDefaults();
        DataContainerFixture::TearDown();
    }

    int32_t Coins() const { return currencies->GetCurrencyPocket<int32_t>(coins)->Value(); }

    // Created with the fixture object, so the definition already exists when SetUp() hands it to
    // the currency service and the translation entry.
    Engine::Ptr<CurrencySystem::CurrencyDefinitionInt> coins =
        CurrencyTesting::MakeCurrency<CurrencySystem::CurrencyDefinitionInt>("coins", 0);
    std::shared_ptr<ScriptedOfferWallSdk> sdk;
    Engine::Ptr<CurrencySystem::BaseCurrencyManager> currencies;
    Engine::Ptr<Rewards::CurrencyRewards::GlobalCurrencyClaimer> claimer;
    Engine::Ptr<TapjoyOfferWallAds> wall;
    Engine::Ptr<TapjoyAdverts> network;
    Engine::Ptr<MultiSourceAdsManager> ads;
    Engine::Ptr<OfferWallUtils::OfferWallManager> offerWall;
};

// The SDK reports a balance, not a gain, so the shadow wallet remembers the last one and only the
// difference is granted. From 0 to 120 grants 120, from 120 to 150 grants 30, and a repeated 150
// grants nothing. Granting the full balance each time would give 270 coins after the second round.
TEST_F(TapjoyOfferWallGrantTest, ClosingTheWallReportsTheBalanceAndTheShadowWalletGrantsItsGrowth)
{
    ASSERT_TRUE(wall->Initialized());
    sdk->OnWorkerThread = true;
    for (const auto& [balance, coinsAfter] : {std::pair{120, 120}, std::pair{150, 150}, std::pair{150, 150}})
    {
        SCOPED_TRACE(balance);
        sdk->BalanceAmount = balance;
        ASSERT_TRUE(ads->ShowOfferWallIfReady("shop"));
        sdk->Dismiss("Offerwall");
        // Several frames are needed because the close has to reach the main thread before the
        // balance is requested, and the answer then has to cross over as well.
        Step(3);
        EXPECT_EQ(Coins(), coinsAfter);
        Engine::Ptr<CurrencySystem::Wallet> shadow;
        ASSERT_TRUE(currencies->TryGetCustomWallet("TapjoyOfferWall", shadow));
        EXPECT_EQ(shadow->GetCurrencyPocket<int32_t>(coins)->Value(), balance);
    }
}

} // namespace
} // namespace Vesk::Adverts::TapjoyAds::NetworkTests
