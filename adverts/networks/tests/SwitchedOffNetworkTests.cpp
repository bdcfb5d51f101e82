/*
 * Checks networks that offer no adverts: one that answers every call with a warning, and the web
 * portal shells. They must still behave well towards the rest of the game, so a manager placed
 * over them loads at once and reports nothing ready. The last test reads which services the
 * networks and the consent component ask to have loaded first.
 */
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/consent/ConsentManager.h"
#include "adverts/core/SingleAdsManager.h"
#include "adverts/networks/IronSourceAds.h"
#include "adverts/networks/WebPortalAds.h"
#include "core/testing/GameTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/LogCapture.h"
#include "utils/platforms/IWebGLInitializer.h"

namespace Vesk::Adverts::SwitchedOffNetworkTests
{
namespace
{
using namespace IronSourceAds;
using Strings = std::vector<std::string>;

class SwitchedOffNetworkTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The game is created after the base set-up and before any test adds a component.
        CreateGame();
    }

    Engine::LogCapture capture;
};

// Neither starting nor calling the network may initialise it; the only visible effect is one
// warning each time.
TEST_F(SwitchedOffNetworkTest, IronSourceOnlySaysItIsDisabled)
{
    auto object = Engine::GameObject::Create("IronSource");
    // Inactive until the start switch is set and the listener is attached, so an event raised
    // during start would be counted.
    object->SetActive(false);
    auto network = object->AddComponent<IronSourceAdverts>();
    network->m_InitializeOnStart = true;
    int raised = 0;
    network->OnInitialized.AddListener([&] { ++raised; });
    object->SetActive(true);
    Step(2);
    // The whole list is compared, so a second warning within the two frames would fail as well.
    EXPECT_EQ(capture.Warnings(), Strings{IronSourceAdverts::DisabledWarning});
    EXPECT_EQ(std::string(IronSourceAdverts::DisabledWarning),
              "[IronSourceAdverts] Ads are disabled, use \"USE_IRONSOURCE_ADS\" define to enable");
    EXPECT_FALSE(network->IsInitialized);

    // Includes an explicit Initialize, which must warn like the rest and leave the network
    // uninitialised.
    const std::vector<std::function<void()>> operations{
        [&] { network->ShowMediationDebugger(); }, [&] { network->ValidateIntegration(); },
        [&] { network->SetConsent(true); }, [&] { network->Initialize(); }};
    for (const auto& operation : operations)
    {
        // Cleared before each call, so every operation has to produce its own warning.
        capture.Sink().Clear();
        operation();
        EXPECT_EQ(capture.Warnings(), Strings{IronSourceAdverts::DisabledWarning});
    }
    EXPECT_FALSE(network->IsInitialized);
    EXPECT_EQ(raised, 0);
}

/// A network object with its kind components, as authored.
template <class Network, class... Kinds> Engine::Ptr<AAdverts> MakeSwitchedOffNetwork(const std::string& name)
{
    // The kinds are added before the network, in the order given. With no kinds named the fold
    // adds nothing, which is how the dependency test makes a bare network.
    auto object = Engine::GameObject::Create(name);
    (object->AddComponent<Kinds>(), ...);
    return object->AddComponent<Network>();
}

// The kind components really sit beside each network, so finding none shows that they are not
// taken for adverts, not that they are absent.
TEST_F(SwitchedOffNetworkTest, AManagerOverASwitchedOffNetworkLoadsAtOnceAndFindsNoKind)
{
    const std::vector<Engine::Ptr<AAdverts>> networks{
        MakeSwitchedOffNetwork<IronSourceAdverts, IronSourceRewardedVideoAds, IronSourceInterstitialAds,
                               IronSourceOfferWallAds, IronSourceBannerAds, IronSourceAdvertsAdQuality>("IronSource"),
        MakeSwitchedOffNetwork<CrazyGames::CrazyGamesAdverts, CrazyGames::CrazyGamesBannerAds,
                               CrazyGames::CrazyGamesInterstitialAds, CrazyGames::CrazyGamesRewardedVideoAds>("Crazy"),
        MakeSwitchedOffNetwork<Poki::PokiAdverts, Poki::PokiInterstitialAds, Poki::PokiRewardedVideoAds>("Poki"),
        MakeSwitchedOffNetwork<SpellSync::SpellSyncAdverts, Poki::SpellSyncInterstitialAds,
                               SpellSync::SpellSyncRewardedVideoAds>("SpellSync"),
        MakeSwitchedOffNetwork<Lagged::LaggedAdverts, Lagged::LaggedInterstitialAds, Lagged::LaggedRewardedVideoAds>(
            "Lagged")};
    for (const auto& network : networks)
    {
        SCOPED_TRACE(network->gameObject()->Name());
        // No frame is stepped between the call and the check, so the load has to be complete when
        // it returns.
        EXPECT_TRUE(network->Load(nullptr).IsCompletedSuccessfully());
        // One kind found anywhere makes the whole expression true and fails the check; the trace
        // names the network.
        EXPECT_FALSE(network->Banner() || network->Popup() || network->Interstitial() || network->RewardedVideo() ||
                     network->RewardedInterstitial() || network->OfferWall() || network->AppOpen());

        // Every network gets a new manager, destroyed at the end of the round so that it does not
        // live on into the next one.
        auto manager = Engine::GameObject::Create("Ads")->AddComponent<SingleAdsManager>();
        manager->m_Adverts = network;
        EXPECT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        EXPECT_FALSE(manager->IsInterstitialReady());
        EXPECT_FALSE(manager->IsRewardedVideoReady());
        EXPECT_FALSE(manager->IsOfferWallReady());
        Engine::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(SwitchedOffNetworkTest, ThreePortalsWaitForTheWebBuildInitialiser)
{
    // Asks through the interface, not the concrete type. A network that is no dependency owner
    // gives an empty list, the same as an owner that names nothing.
    const auto dependencies = [](const Engine::Ptr<AAdverts>& network) {
        std::vector<std::type_index> types;
        if (auto owner = std::dynamic_pointer_cast<Vesk::Loader::IDependencyOwner>(network))
            for (const std::type_index& type : owner->GetDependencies())
                types.push_back(type);
        return types;
    };
    const std::vector<std::type_index> webBuild{typeid(Vesk::Utils::IWebGLInitializer)};
    EXPECT_EQ(dependencies(MakeSwitchedOffNetwork<CrazyGames::CrazyGamesAdverts>("Crazy")), webBuild);
    EXPECT_EQ(dependencies(MakeSwitchedOffNetwork<Poki::PokiAdverts>("Poki")), webBuild);
    EXPECT_EQ(dependencies(MakeSwitchedOffNetwork<SpellSync::SpellSyncAdverts>("SpellSync")), webBuild);
    // This network derives directly from AAdverts and not from the web portal base, so it waits
    // for nothing.
    EXPECT_TRUE(dependencies(MakeSwitchedOffNetwork<Lagged::LaggedAdverts>("Lagged")).empty());

    // The consent component has to wait for the consent manager, since the consent it passes on
    // comes from there.
    auto consent = Engine::GameObject::Create("IronSource")->AddComponent<IronSourceInitializeWithConsent>();
    std::vector<std::type_index> consentTypes;
    for (const std::type_index& type : consent->GetDependencies())
        consentTypes.push_back(type);
    EXPECT_EQ(consentTypes, std::vector<std::type_index>{typeid(Vesk::Consent::ConsentManager)});
    EXPECT_EQ(CrazyGames::CrazyBannerController::PixelSize(
                  CrazyGames::CrazyBannerController::BannerSize::Large_Mobile_320x100),
              Engine::Vector2(320.0f, 100.0f));
}

} // namespace
} // namespace Vesk::Adverts::SwitchedOffNetworkTests
