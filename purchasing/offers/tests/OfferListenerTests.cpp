/*
 * Checks how a store purchase reaches the game's listener, which offer the listener is handed and
 * whether the purchase completes or stays pending. ProcessPurchase turns a product into an offer,
 * taken from the ongoing purchase if there is one and otherwise found through the offer providers.
 * A suitable cached instance may replace that offer before it goes to ApplyPurchase, whose answer
 * decides between Complete and Pending. The fixture supplies the providers and an instance cache
 * held in memory.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/variables/ASimpleVariable.h"
#include "platform/diagnostics/Log.h"
#include "purchasing/offers/AOfferCollectionPurchaseListener.h"
#include "purchasing/offers/AOfferInstance.h"
#include "purchasing/offers/tests/OfferHandlerTestSupport.h"
#include "rewards/testing/RewardTestDoubles.h"

namespace Vesk::UniversalOffers::ListenerTests
{
namespace
{

using namespace Vesk::UniversalOffers::Testing;
using Engine::Purchasing::PurchaseProcessingResult;
using Strings = std::vector<std::string>;

/// Grants by script and keeps the offers it was given.
template <class TOffer> class RecordingListener final : public AOfferCollectionPurchaseListener<TOffer>
{
public:
    bool grants = true;
    std::vector<Engine::Ptr<TOffer>> applied;

protected:
    // The offer is recorded before the answer is given, so a refused purchase appears in the list
    // too.
    bool ApplyPurchase(const Engine::Ptr<TOffer>& offer) override
    {
        applied.push_back(offer);
        return grants;
    }
};

/// The game's instance of a TestOffer (not itself a TestOffer).
class GemsInstance final : public AOfferInstance<TestOffer>
{
public:
    GemsInstance(const Engine::Ptr<TestOffer>& definition, RewardPtr reward)
        : AOfferInstance(definition, std::move(reward))
    {
    }
};

/// Offer instances kept in memory.
class MemoryInstanceCache final
    : public DataStructures::Variables::ASimpleVariable<Engine::Ptr<Utils::OfferInstanceCacheData>>,
      public Utils::IOfferInstanceCache
{
public:
    using IOfferInstanceCache::TryGetInstance;
    // An absent ID and an ID stored with a null instance both give false. The output is set to
    // null in either case, so no value from an earlier search is left in it.
    bool TryGetInstance(const std::string& offerID, InstancePtr& instance) override
    {
        const auto found = instances.find(offerID);
        instance = found != instances.end() ? found->second : nullptr;
        return instance != nullptr;
    }
    void SetInstance(const std::string& offerID, const InstancePtr& instance) override
    {
        instances[offerID] = instance;
    }
    void ClearInstance(const std::string& offerID) override { instances.erase(offerID); }
    std::map<std::string, InstancePtr> instances;
};

/// A provider "gems" selling the product "gems.small", and "coins" selling nothing in the store.
class OfferListenerTest : public HandlerFixture
{
protected:
    void SetUp() override
    {
        HandlerFixture::SetUp();
        gems = MakeProvider("gems", std::make_shared<PricingData>(Vesk::Purchasing::ProductID("gems.small")));
        // The coins provider stands first, so finding gems.small means searching past a provider
        // that does not sell it.
        offers->SetDefinitions({MakeProvider("coins"), gems});
        offerData->SetOfferInstanceCacheVariable(cache);
    }

    // The listener gets a game object of its own, so a test can destroy the purchase, handler and
    // manager objects and keep the listener with its list of applied offers.
    template <class TOffer> Engine::Ptr<RecordingListener<TOffer>> MakeListener()
    {
        return Engine::GameObject::Create("Listener")->AddComponent<RecordingListener<TOffer>>();
    }

    Engine::Ptr<TestSaleProvider> gems;
    Engine::Ptr<MemoryInstanceCache> cache = Engine::MakeObject<MemoryInstanceCache>();
};

TEST_F(OfferListenerTest, AStorePurchaseIsGrantedThroughTheListenerOrLeftPendingAndFoundAgainAfterARestart)
{
    auto listener = MakeListener<TestOffer>();
    listener->grants = false;
    LoadStore(listener);
    auto handler = MakeHandler<StoreHandler>();
    EXPECT_TRUE(listener->IsListeningToId("gems.small"));
    EXPECT_FALSE(listener->IsListeningToId("gems.big")) << "no provider sells it";
    const auto offer = gems->GetCurrentOffer();
    ASSERT_NE(offer, nullptr);

    Buy(handler, offer, "bank");
    Step(3);
    ASSERT_EQ(listener->applied.size(), 1u);
    EXPECT_EQ(listener->applied[0], offer) << "the ongoing purchase's offer";
    EXPECT_TRUE(bought.empty());
    Engine::Ptr<TestOffer> ongoing;
    EXPECT_TRUE(handler->TryGetOngoingPurchase("gems.small", ongoing)) << "not granted: the record stays";
    Buy(handler, offer);
    EXPECT_EQ(results.back()->FailureReason(), OfferPurchaseFailureReason::ExistingPurchasePending);

    // The next run: no record, and the store delivers the pending purchase again at its start.
    Engine::DestroyImmediate(purchases->gameObject());
    // The record of the ongoing purchase and its context live in these objects and go with them.
    // The listener stays and now grants, so its list grows from one entry to two.
    Engine::DestroyImmediate(handler->gameObject());
    Engine::DestroyImmediate(manager->gameObject());
    listener->grants = true;
    LoadStore(listener, false);
    handler = MakeHandler<StoreHandler>();
    Step(3);
    // The location bank was known to the destroyed record alone, so the purchase is announced
    // without a context.
    EXPECT_EQ(bought, Strings{"gems without context"}) << "found through the providers";
    EXPECT_EQ(listener->applied.size(), 2u);

    Buy(handler, gems->GetCurrentOffer(), "bank");
    Step(3);
    EXPECT_EQ(bought, (Strings{"gems without context", "gems with bank"}));
    EXPECT_FALSE(handler->TryGetOngoingPurchase("gems.small", ongoing));
}

TEST_F(OfferListenerTest, ACachedInstanceStandsInOnlyWhenItIsTheOffersOwnUnclaimedInstanceOfTheListenersType)
{
    auto listener = MakeListener<IBaseOffer>();
    auto typedListener = MakeListener<TestOffer>();
    LoadStore();
    // The handler is not used directly. Making it also brings up the offer manager, without which
    // ProcessPurchase warns and answers Pending.
    MakeHandler<StoreHandler>();
    const auto offer = gems->GetCurrentOffer();
    const auto product = purchases->GetProduct("gems.small");
    const auto own = Engine::MakeObject<GemsInstance>(offer, Rewards::Testing::Named("50 gems"));
    const auto claimed = Engine::MakeObject<GemsInstance>(offer, Rewards::Testing::Named("50 gems"));
    claimed->RewardInstance()->SetIsClaimed(true);
    // This instance belongs to a coins offer but will be cached under gems. Being stored under the
    // right ID is not enough; the instance's own definition has to match as well.
    const auto foreign = Engine::MakeObject<GemsInstance>(
        Engine::MakeObject<TestOffer>("coins", std::make_shared<PricingData>(PricingType::Free)),
        Rewards::Testing::Named("coins"));
    struct Case
    {
        const char* label;
        Engine::Ptr<IBaseOfferInstance> cached;
        bool usesCached;
    };
    const Case cases[] = {
        {"its own unclaimed instance", own, true},
        {"a claimed instance", claimed, false},
        {"another offer's instance", foreign, false},
        {"nothing cached", nullptr, false},
    };
    for (const Case& c : cases)
    {
        cache->instances.clear();
        if (c.cached)
            cache->SetInstance("gems", c.cached);
        listener->applied.clear();
        // No Buy came before, so there is no ongoing purchase and the offer comes from the
        // providers. The result is Complete in each case because the listener grants by default.
        EXPECT_EQ(listener->ProcessPurchase(product), PurchaseProcessingResult::Complete) << c.label;
        ASSERT_EQ(listener->applied.size(), 1u) << c.label;
        EXPECT_EQ(listener->applied[0], c.usesCached ? std::static_pointer_cast<IBaseOffer>(own) : offer) << c.label;
    }

    cache->SetInstance("gems", own);
    EXPECT_EQ(typedListener->ProcessPurchase(product), PurchaseProcessingResult::Complete);
    EXPECT_EQ(typedListener->applied.at(0), offer) << "an instance of another type is ignored";
}

TEST_F(OfferListenerTest, WithoutTheOfferManagerOrAnOfferThePurchaseStaysPendingWithAWarning)
{
    auto listener = MakeListener<TestOffer>();
    LoadStore();
    const auto product = purchases->GetProduct("gems.small");
    // No manager exists yet. Pending lets the store deliver the purchase again in a later run, as
    // the restart test above relies on.
    EXPECT_EQ(listener->ProcessPurchase(product), PurchaseProcessingResult::Pending);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning, "Unable to find OfferManager"));
    MakeHandler<StoreHandler>();
    // The manager exists now, but no provider sells gems.big, so this time it is the offer that is
    // missing.
    EXPECT_EQ(listener->ProcessPurchase(purchases->GetProduct("gems.big")), PurchaseProcessingResult::Pending);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning, "Unable to retrieve ongoing offer purchase for 'gems.big'"));
    EXPECT_TRUE(listener->applied.empty());
}

} // namespace
} // namespace Vesk::UniversalOffers::ListenerTests
