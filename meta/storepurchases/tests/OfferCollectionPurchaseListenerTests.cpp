/*
 * Runs the game's purchase listener and its store handler against the test store. The fixture
 * creates both components; each test then builds an offer priced by a store product, loads the
 * store with the listener, loads the offers with the handler, buys, and compares balances and the
 * purchase log. One test covers the doubled first purchase, the other a reward that cannot be
 * claimed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta/offers/handlers/OfferHandlers.h"
#include "meta/storepurchases/OfferCollectionPurchaseListener.h"
#include "meta/testing/OffersTestSupport.h"
#include "rewards/testing/RewardTestDoubles.h"

namespace Cogfront::StorePurchaseListenerTests
{
namespace
{

using Strings = std::vector<std::string>;

/// Coins beside a reward no claimer of the game takes.
class UnclaimableGenerator final : public Vesk::Rewards::Generators::ARewardGenerator
{
public:
    explicit UnclaimableGenerator(Engine::Ptr<Vesk::CurrencySystem::CurrencyDefinitionInt> coinCurrency)
        : _coins(std::move(coinCurrency))
    {
    }
    // Ignores the flag and the context and succeeds every time, so a purchase that fails with this
    // generator fails at claiming, not at generating.
    bool TryGenerateReward(RewardPtr& reward, bool, const ContextPtr&) override
    {
        // The ten coins could be claimed on their own. Pairing them with the named reward lets the
        // test show that a bundle with one refused part pays out nothing at all.
        reward = Engine::MakeObject<Vesk::Rewards::MultiRewardInstance>(std::vector<RewardPtr>{
            Engine::MakeObject<Vesk::Rewards::CurrencyRewards::CurrencyIntRewardInstance>(_coins, 10),
            Engine::MakeObject<Vesk::Rewards::Testing::NamedReward>("relic")});
        return true;
    }

private:
    Engine::Ptr<Vesk::CurrencySystem::CurrencyDefinitionInt> _coins;
};

/// The store stand-in asking the game's listener, and the game's store handler.
class StorePurchaseListenerTest : public Testing::OffersFixture
{
protected:
    void SetUp() override
    {
        OffersFixture::SetUp();
        // The handler and the listener sit on separate objects and are not joined here; each test
        // passes them to LoadStore and LoadOffers.
        storeHandler = Engine::GameObject::Create("Store")->AddComponent<RealCurrencyOfferHandler>();
        listener = Engine::GameObject::Create("Listener")->AddComponent<OfferCollectionPurchaseListener>();
    }

    Engine::Ptr<OfferDefinitionProvider> StoreOffer(const std::string& id, const std::string& product,
                                                    Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator> reward)
    {
        // Building the pricing from a product id is what ties the offer to a store product.
        return MakeOffer(id, std::make_shared<PricingData>(Vesk::Purchasing::ProductID(product)), std::move(reward));
    }
    void BuyAndDeliver(const Engine::Ptr<OfferDefinitionProvider>& provider)
    {
        // The balances are checked only after the steps, which give the store time to deliver the
        // purchase.
        Buy(storeHandler, provider->GetCurrentOffer());
        Step(3);
    }

    Engine::Ptr<RealCurrencyOfferHandler> storeHandler;
    Engine::Ptr<OfferCollectionPurchaseListener> listener;
};

TEST_F(StorePurchaseListenerTest, TheFirstStorePurchaseOfADoubleFirstOfferGrantsTwiceTheCurrencies)
{
    const auto pack = StoreOffer("pack", "gems.small", Bundle(10, 3));
    pack->m_DoubleFirstPurchase = true;
    LoadStore(listener);
    LoadOffers({storeHandler});

    BuyAndDeliver(pack);
    // The player starts with 100 coins and 5 gems, and the bundle holds 10 and 3. Doubled, it adds
    // 20 and 6, for 120 and 11; the second purchase adds the plain amounts, for 130 and 14.
    EXPECT_EQ(Coins(), 100 + 20);
    EXPECT_EQ(Gems(), 5 + 6) << "nested rewards doubled too";
    BuyAndDeliver(pack);
    EXPECT_EQ(Coins(), 100 + 20 + 10) << "later purchases give the plain amount";
    EXPECT_EQ(Gems(), 5 + 6 + 3);
    EXPECT_EQ(bought, (Strings{"pack with shop", "pack with shop"}));
}

TEST_F(StorePurchaseListenerTest, AnUnclaimableRewardLeavesTheStorePurchasePending)
{
    const auto pack = StoreOffer("pack", "gems.small", Engine::MakeObject<UnclaimableGenerator>(coins));
    LoadStore(listener);
    LoadOffers({storeHandler});

    BuyAndDeliver(pack);
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(Coins(), 100) << "nothing granted";
    Engine::Ptr<IOffer> ongoing;
    EXPECT_TRUE(storeHandler->TryGetOngoingPurchase("gems.small", ongoing)) << "the store purchase stays pending";
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "[ClaimWindowController] Unable to claim all rewards"));
}

} // namespace
} // namespace Cogfront::StorePurchaseListenerTests
