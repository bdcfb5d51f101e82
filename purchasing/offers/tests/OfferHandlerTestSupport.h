#pragma once

// Handlers of TestOffer whose claim step answers by script, and a fixture with what the handlers pay through:
// coins in a currency manager, a rewarded video of a scripted advert network, the store stand-in behind the
// purchase manager, and the watched-advert counters in the preference store.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "adverts/core/MultiSourceAdsManager.h"
#include "adverts/testing/ScriptedAdverts.h"
#include "backend/api/IGameServicesManager.h"
#include "currency/model/BaseCurrencyManager.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "platform/purchasing/PurchasingClient.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/ScriptedStore.h"
#include "purchasing/iap/IAPManager.h"
#include "purchasing/offers/AAdvertOfferHandler.h"
#include "purchasing/offers/AFreeCurrencyOfferHandler.h"
#include "purchasing/offers/ARealCurrencyOfferHandler.h"
#include "purchasing/offers/AVariableOfferHandler.h"
#include "purchasing/offers/AVirtualCurrencyOfferHandler.h"
#include "purchasing/offers/OfferCaches.h"
#include "purchasing/offers/OfferManager.h"
#include "purchasing/offers/tests/OfferTestSupport.h"
#include "purchasing/testing/IAPTestDoubles.h"

namespace Vesk::UniversalOffers::Testing
{

using ContextPtr = Engine::Ptr<PurchaseContext>;

/// How a scripted claim step answers: granting, failing with a failed context or with none, holding its callback
/// for the test, or answering twice.
struct ScriptedClaim
{
    enum class Answer
    {
        Grant,
        FailContext,
        FailNothing,
        Hold,
        Twice,
    };

    void Run(const Engine::Ptr<IBaseOffer>& offer, const ContextPtr& context,
             const std::function<void(const ContextPtr&)>& callback)
    {
        claimed.push_back(offer ? offer->OfferID() : std::string());
        switch (answer)
        {
        case Answer::Grant:
            callback(context);
            break;
        case Answer::FailContext:
            context->SetFailed(OfferPurchaseFailureReason::ClaimingRewardFailed);
            callback(context);
            break;
        case Answer::FailNothing:
            callback(nullptr);
            break;
        case Answer::Hold:
            held = [callback, context](bool grant) {
                if (!grant)
                    context->SetFailed(OfferPurchaseFailureReason::ClaimingRewardFailed);
                callback(context);
            };
            break;
        case Answer::Twice:
            callback(context);
            callback(context);
            break;
        }
    }

    Answer answer = Answer::Grant;
    /// The offers the claim step ran for, in order.
    std::vector<std::string> claimed;
    /// The held answer: true grants, false fails.
    std::function<void(bool)> held;
};

/// A handler of TestOffer of one price-type base H whose claim step runs `claim`.
template <template <class> class H> class ScriptedHandler final : public H<TestOffer>
{
public:
    ScriptedClaim claim;

protected:
    void TryClaimReward(const Engine::Ptr<IBaseOffer>& offer, const ContextPtr& context,
                        const std::function<void(const ContextPtr&)>& callback) override
    {
        claim.Run(offer, context, callback);
    }
};

/// The store handler of TestOffer; its grant comes through the purchase listener, so it has no claim step.
class StoreHandler final : public Handlers::ARealCurrencyOfferHandler<TestOffer>
{
};
using CoinHandler = ScriptedHandler<Handlers::AVirtualCurrencyOfferHandler>;
using FreeHandler = ScriptedHandler<Handlers::AFreeCurrencyOfferHandler>;
using VariableHandler = ScriptedHandler<Handlers::AVariableOfferHandler>;
using AdvertHandler = ScriptedHandler<Handlers::AAdvertOfferHandler>;

/// A started game with the offer translators (OfferFixture), 100 coins, a rewarded video of a scripted network,
/// the store stand-in selling "gems.small" and "gems.big", and the watched-advert counters.
class HandlerFixture : public OfferFixture
{
protected:
    void SetUp() override
    {
        OfferFixture::SetUp();
        Adverts::Testing::ScriptedJournal().clear();
        currencies = Engine::GameObject::Create("Currencies")->AddComponent<CurrencySystem::BaseCurrencyManager>();
        currencies->m_CurrencyDefinitions = {coins};
        currencies->m_CurrencyDefinitions.insert(currencies->m_CurrencyDefinitions.end(), extraCurrencies.begin(),
                                                 extraCurrencies.end());
        ASSERT_TRUE(currencies->Load(nullptr).IsCompletedSuccessfully());
        offerData->SetAdWatchedCountVariable(WatchedVariable());
        source = Adverts::Testing::MakeScriptedSource<Adverts::Testing::ScriptedRewardedVideo>("Network");
        ads = Engine::GameObject::Create("Ads")->AddComponent<Adverts::MultiSourceAdsManager>();
        ads->m_Adverts = {source};
        ASSERT_TRUE(ads->Load(nullptr).IsCompletedSuccessfully());
    }

    void TearDown() override
    {
        if (Engine::IsAlive(currencies))
            Engine::DestroyImmediate(currencies->gameObject());
        currencies.reset();
        ads.reset();
        purchases.reset();
        OfferFixture::TearDown();
    }

    /// A fresh watched-advert variable over the same preference key, as the next run of the game reads it.
    static Engine::Ptr<Utils::OfferAdWatchedPlayerPrefsVariable> WatchedVariable()
    {
        auto variable = Engine::MakeObject<Utils::OfferAdWatchedPlayerPrefsVariable>();
        variable->SetUniqueSaveID("adsWatched");
        return variable;
    }
    int32_t Watched(const std::string& offerID) const
    {
        return offerData->OfferAdWatchedCache()->GetWatchedCount(offerID);
    }

    /// The store stand-in and a loaded purchase manager that asks `listener` (when given) about every purchase; the
    /// store has started after a frame unless `step` is false.
    void LoadStore(const Engine::Ptr<Purchasing::APurchaseListener>& listener = nullptr, bool step = true)
    {
        using namespace Engine::Purchasing;
        if (!store)
        {
            store = ScriptedStore::Install();
            StandardPurchasingModule::SetAppStore(AppStore::GooglePlay);
            ProductCatalog catalog;
            for (const char* id : {"gems.small", "gems.big"})
                catalog.Add({id, ProductType::Consumable, {}, {}});
            ProductCatalog::SetDefaultCatalog(catalog);
        }
        purchases = Engine::GameObject::Create("IAP")->AddComponent<Purchasing::IAPManager>();
        purchases->SetWaitForGameServices(false);
        if (listener)
            purchases->PurchaseListeners().push_back(listener);
        ASSERT_TRUE(purchases->Load(nullptr).IsCompletedSuccessfully());
        if (step)
            Step();
    }

    /// A handler of type H on its own object, listed in a loaded offer manager (which initialises it).
    template <class H> Engine::Ptr<H> MakeHandler()
    {
        auto handler = Engine::GameObject::Create("Handler")->template AddComponent<H>();
        manager = Engine::GameObject::Create("Offers")->AddComponent<OfferManager>();
        manager->SetOfferHandlers({handler});
        EXPECT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        manager->OfferPurchased().AddListener([this](const Engine::Ptr<IBaseOffer>& offer, const ContextPtr& context) {
            bought.push_back(offer->OfferID() + (context ? " with " + context->LocationID() : " without context"));
        });
        return handler;
    }

    /// Buys the offer from "shop"; the result callback's answers go to `results`.
    ContextPtr Buy(const Engine::Ptr<Handlers::AOfferHandler<>>& handler, const Engine::Ptr<IBaseOffer>& offer,
                   const std::string& location = "shop")
    {
        auto context = Engine::MakeObject<PurchaseContext>(location);
        handler->TryPurchaseOffer(offer, context, [this](const ContextPtr& result) { results.push_back(result); });
        return context;
    }

    static Engine::Ptr<TestOffer> Offer(const std::string& id, Engine::Ptr<PricingData> pricing)
    {
        return Engine::MakeObject<TestOffer>(id, std::move(pricing));
    }
    Engine::Ptr<TestOffer> CoinOffer(const std::string& id, int32_t price) const
    {
        return Offer(id,
                     std::make_shared<PricingData>(CurrencySystem::CurrencyAmount<>::CreateNew<int32_t>(coins, price)));
    }
    static Engine::Ptr<TestOffer> AdvertOffer(const std::string& id, int32_t advertCount)
    {
        auto pricing = std::make_shared<PricingData>(PricingType::Advert);
        pricing->SetAdvertCount(advertCount);
        return Offer(id, pricing);
    }
    int32_t Coins() const { return currencies->GetCurrencyPocket<int32_t>(coins)->Value(); }
    Engine::Ptr<Adverts::Testing::ScriptedRewardedVideo> Video() const
    {
        return source->Part<Adverts::Testing::ScriptedRewardedVideo>();
    }

    Engine::Ptr<CurrencySystem::CurrencyDefinitionInt> coins =
        CurrencyTesting::MakeCurrency<CurrencySystem::CurrencyDefinitionInt>("coins", 100);
    /// More currencies of the currency manager, set before SetUp runs.
    std::vector<Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>> extraCurrencies;
    Engine::Ptr<CurrencySystem::BaseCurrencyManager> currencies;
    Engine::Ptr<Adverts::Testing::ScriptedAdverts> source;
    Engine::Ptr<Adverts::MultiSourceAdsManager> ads;
    std::shared_ptr<Engine::Purchasing::ScriptedStore> store;
    Engine::Ptr<Purchasing::IAPManager> purchases;
    Engine::Ptr<OfferManager> manager;
    std::vector<ContextPtr> results;
    std::vector<std::string> bought;
};

} // namespace Vesk::UniversalOffers::Testing
