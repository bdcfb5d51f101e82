/*
 * Checks that a claimed purchase reaches the offer wall SDK only through a network connected with
 * personalised-advert consent, and only while that network exists. The fixture registers the
 * purchasing module, creates the game and installs a scripted SDK, whose counts are the evidence.
 * The test connects its networks first, registers the purchasing service after them, and then
 * raises the claims by hand.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "adverts/consent/ConsentManager.h"
#include "adverts/networks/TapjoyAds.h"
#include "adverts/purchasing/AdvertsPurchasingModule.h"
#include "adverts/purchasing/tests/ScriptedPurchasingManager.h"
#include "core/testing/GameTestSupport.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/ScriptedOfferWallSdk.h"

namespace Vesk::Adverts::TapjoyAds::PurchaseTests
{
namespace
{
using Purchasing::Testing::ScriptedPurchasingManager;
using Vesk::Core::GlobalManager::AGame;

class TapjoyPurchaseTrackingTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        Purchasing::RegisterAdvertsPurchasingModule(types, reboots);
        CreateGame();
        sdk = std::make_shared<Engine::ScriptedOfferWallSdk>();
        Engine::OfferWallSdk::SetCurrent(sdk);
    }

    void TearDown() override
    {
        GameFixture::TearDown();
        // Cleared after the base teardown, so the SDK is still current while the game goes down;
        // left set, it would carry over into the next test.
        Engine::OfferWallSdk::SetCurrent(nullptr);
    }

    /// A network connected with or without personalised-advert consent.
    Engine::Ptr<TapjoyAdverts> Connect(bool personalised)
    {
        // Consent is shared static state, so it is set before the network initialises.
        Vesk::Consent::ConsentManager::SetPersonalizedAdsConsentReceived(personalised);
        auto network = Engine::GameObject::Create("Tapjoy")->AddComponent<TapjoyAdverts>();
        network->m_AndroidAppKey = "key";
        network->Initialize();
        Step();
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function
        // returns the network.
        EXPECT_TRUE(network->IsInitialized);
        return network;
    }

    Engine::TypeRegistry types;
    Engine::RebootRegistry reboots;
    std::shared_ptr<Engine::ScriptedOfferWallSdk> sdk;
};

TEST_F(TapjoyPurchaseTrackingTest, ClaimedPurchasesReachTheNetworkOnlyWithPersonalisedConsent)
{
    const auto withConsent = Connect(true);
    // This leaves the shared consent at false before any claim is raised, so the count of 1 below
    // requires the first network to go by the consent it connected with.
    const auto without = Connect(false);
    auto purchasing = Engine::MakeObject<ScriptedPurchasingManager>();
    AGame::RegisterService<Vesk::Purchasing::IPurchasingManager>(purchasing);
    purchasing->OnPurchaseClaimedEvent().Dispatch(ScriptedPurchasingManager::MakeProduct("gems", "EUR", 499));
    EXPECT_EQ(sdk->Count("track EUR 4.99"), 1) << "one network tracks it, the one without consent does not";
    EXPECT_TRUE(purchasing->OnPurchaseClaimedEvent().HasListeners());

    Engine::DestroyImmediate(withConsent->gameObject());
    purchasing->OnPurchaseClaimedEvent().Dispatch(ScriptedPurchasingManager::MakeProduct("gems", "EUR", 499));
    // A claim without a product must be survived and must add nothing. The SDK's count is
    // cumulative, so the 1 expected below is still the one from the first claim.
    purchasing->OnPurchaseClaimedEvent().Dispatch(nullptr);
    EXPECT_EQ(sdk->Count("track EUR 4.99"), 1) << "a destroyed network reports nothing more";
}

} // namespace
} // namespace Vesk::Adverts::TapjoyAds::PurchaseTests
