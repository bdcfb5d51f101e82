/*
 * Checks the shop's section locks and the doubled first purchase of an offer. Each test builds its
 * shop through `LoadShop`; the offer tests load their offers first, then buy through a handler or
 * send the purchase signal themselves, and read the result from the gem balance, which starts at
 * 5.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "meta/offers/handlers/OfferHandlers.h"
#include "meta/shop/ShopManager.h"
#include "meta/shop/ShopViews.h"
#include "meta/testing/OffersTestSupport.h"

namespace Cogfront::ShopTests
{
namespace
{

using Strings = std::vector<std::string>;
using Vesk::Core::GlobalManager::AGame;

class MarkerToggle final : public Vesk::StateControls::Toggle::AToggleableBehaviour
{
protected:
    void UpdateState(bool) override {}
};

class ShopTest : public Testing::OffersFixture
{
protected:
    void TearDown() override
    {
        // The shop is destroyed before the fixture tears down what it set up itself.
        if (Engine::IsAlive(shop))
            Engine::DestroyImmediate(shop->gameObject());
        shop.reset();
        OffersFixture::TearDown();
    }

    void LoadShop(std::vector<ShopSectionHandler> sections = {})
    {
        shop = Engine::GameObject::Create("Shop")->AddComponent<ShopManager>();
        // The config is put in by hand before `Load`, and the load has to be complete on return
        // because nothing here waits for it.
        shop->m_Config = Engine::MakeObject<ShopConfig>();
        shop->m_Config->m_ShopSections = std::move(sections);
        ASSERT_TRUE(shop->Load(nullptr).IsCompletedSuccessfully());
    }

    Engine::Ptr<ShopManager> shop;
};

TEST_F(ShopTest, ASectionNotListedIsUnlockedAndTwoOfOneNameUseTheFirst)
{
    LoadShop({{"Gems", false}, {"Coins", true}, {"Gems", true}});
    const auto asked = AGame::Service<IShopManager>();
    ASSERT_NE(asked, nullptr) << "registered under the gameplay's interface too";
    struct Case
    {
        std::string section;
        bool unlocked;
    };
    // The first "Gems" entry is locked and wins over the later unlocked one. "Chests" is not
    // listed, and "gems" differs in case and so is not listed either: both count as unlocked.
    for (const auto& [section, unlocked] :
         std::vector<Case>{{"Gems", false}, {"Coins", true}, {"Chests", true}, {"gems", true}})
    {
        EXPECT_EQ(shop->IsSectionUnlocked(section), unlocked) << section;
        EXPECT_EQ(asked->IsSectionUnlocked(section), unlocked) << section;
    }
    EXPECT_TRUE(shop->Unlocked()) << "no requirement";
}

TEST_F(ShopTest, TheDoubledFirstPurchaseIsGrantedOnceEvenAfterTheMarkerWasHidden)
{
    const auto free = Engine::GameObject::Create("Free")->AddComponent<FreeCurrencyOfferHandler>();
    const auto pack = MakeOffer("pack", Priced(PricingType::Free), Bundle(0, 4));
    const auto other = MakeOffer("other", Priced(PricingType::Free), Bundle(0, 1));
    LoadOffers({free});
    LoadShop();
    auto object = Engine::GameObject::Create("Marker");
    // The object is inactive while it is put together, so the marker has its display, toggle and
    // offer before it is switched on.
    object->SetActive(false);
    auto display = object->AddComponent<OfferDisplay<>>();
    auto marker = object->AddComponent<DiamondsDoubleOfferListener>();
    auto toggle = object->AddComponent<MarkerToggle>();
    marker->m_OfferDisplay = display;
    marker->m_Toggle = toggle;
    display->SetInstance(Engine::Ptr<IOffer>(pack->GetCurrentOffer()));
    object->SetActive(true);
    EXPECT_TRUE(toggle->State()) << "not bought yet";
    object->SetActive(false);

    Buy(free, pack->GetCurrentOffer());
    // The 5 at the start, 4 from the bundle and 4 from the doubling make 13, although the marker's
    // object is inactive during the purchase.
    EXPECT_EQ(Gems(), 5 + 4 + 4) << "the second grant after the view was hidden";
    Buy(free, other->GetCurrentOffer());
    // The marker never showed `other`, so its bundle counts once: 13 becomes 14.
    EXPECT_EQ(Gems(), 5 + 4 + 4 + 1) << "only the watched offer";
    object->SetActive(true);
    EXPECT_FALSE(toggle->State()) << "bought: no marker";
    Buy(free, pack->GetCurrentOffer());
    // A second purchase of the same offer adds just its bundle: 14 becomes 18, not 22.
    EXPECT_EQ(Gems(), 5 + 4 + 4 + 1 + 4) << "once per offer";
}

TEST_F(ShopTest, AStorePurchaseArrivingWithoutContextCountsAsGranted)
{
    const auto pack = MakeOffer("pack", Priced(PricingType::Free), Bundle(0, 4));
    LoadOffers({});
    LoadShop();
    ASSERT_TRUE(shop->DiamondsDouble().Watch(pack->GetCurrentOffer()));
    // No handler buys here; the signal alone is sent, with a null context. The balance therefore
    // rises by a single 4, from 5 to 9.
    offerManager->OfferPurchased().Dispatch(pack->GetCurrentOffer(), nullptr);
    EXPECT_EQ(Gems(), 5 + 4);
    EXPECT_TRUE(shop->DiamondsDouble().WasGranted("pack"));
}

} // namespace
} // namespace Cogfront::ShopTests
