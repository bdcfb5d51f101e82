#pragma once

// The game's offers in a started game: the offer service with its purchase records over a save container, the
// game's reward claimer granting currencies silently, coins, gems and skip tickets, a rewarded video of a scripted
// advert network and the offer translator of global data (see HandlerFixture). Providers and generators are made in
// code.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "currency/model/CurrencyDefinitionInt.h"
#include "gameplay/claiming/GlobalRewardClaimer.h"
#include "meta/MetaModule.h"
#include "meta/offers/LocalOfferManager.h"
#include "meta/offers/OfferDefinitionProvider.h"
#include "meta/offers/OfferPurchaseResetVariable.h"
#include "meta/offers/PurchasedOfferCounterVariable.h"
#include "purchasing/offers/OfferCaches.h"
#include "purchasing/skip_tickets/SkipitsManager.h"
#include "purchasing/offers/tests/OfferHandlerTestSupport.h"
#include "rewards/core/MultiRewardInstance.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/currency/GlobalWalletRewardClaimer.h"
#include "rewards/generators/ARewardGenerator.h"

namespace Cogfront::Testing
{

/// Generates a new reward each call: `coins` coins beside a nested bundle of `gems` gems.
class CurrencyBundleGenerator final : public Vesk::Rewards::Generators::ARewardGenerator
{
public:
    CurrencyBundleGenerator(Engine::Ptr<Vesk::CurrencySystem::CurrencyDefinitionInt> coinCurrency, int32_t coinAmount,
                            Engine::Ptr<Vesk::CurrencySystem::CurrencyDefinitionInt> gemCurrency, int32_t gemAmount)
        : _coins(std::move(coinCurrency)), _gems(std::move(gemCurrency)), _coinAmount(coinAmount), _gemAmount(gemAmount)
    {
    }

    bool TryGenerateReward(RewardPtr& reward, bool, const ContextPtr&) override
    {
        using Vesk::Rewards::CurrencyRewards::CurrencyIntRewardInstance;
        const std::vector<RewardPtr> nested = {Engine::MakeObject<CurrencyIntRewardInstance>(_gems, _gemAmount)};
        reward = Engine::MakeObject<Vesk::Rewards::MultiRewardInstance>(
            std::vector<RewardPtr>{Engine::MakeObject<CurrencyIntRewardInstance>(_coins, _coinAmount),
                                   Engine::MakeObject<Vesk::Rewards::MultiRewardInstance>(nested)});
        ++Generated;
        return true;
    }

    int Generated = 0;

private:
    Engine::Ptr<Vesk::CurrencySystem::CurrencyDefinitionInt> _coins;
    Engine::Ptr<Vesk::CurrencySystem::CurrencyDefinitionInt> _gems;
    int32_t _coinAmount;
    int32_t _gemAmount;
};

/// The offer-handler fixture of the universal offers with gems (5), the game's meta module, the game's reward
/// claimer and the purchase records of the game's offer service.
class OffersFixture : public Vesk::UniversalOffers::Testing::HandlerFixture
{
protected:
    using PricingData = Vesk::UniversalOffers::PricingData;
    using PricingType = Vesk::UniversalOffers::PricingType;
    using HandlerPtr = Vesk::UniversalOffers::OfferManager::HandlerPtr;

    void SetUp() override
    {
        extraCurrencies = {gems, tickets};
        HandlerFixture::SetUp();
        RegisterMetaModule(Engine::TypeRegistry::Global(), reboots);
        claimer = Engine::GameObject::Create("Claimer")->AddComponent<GlobalRewardClaimer>();
        auto wallet = Engine::MakeObject<Vesk::Rewards::CurrencyRewards::GlobalWalletRewardClaimer>();
        wallet->ClaimSilently = true;
        *claimer->m_Claimers = {wallet};
        ASSERT_TRUE(claimer->Load(nullptr).IsCompletedSuccessfully());
        MakeRecords();
    }

    void TearDown() override
    {
        if (Engine::IsAlive(offerManager))
            Engine::DestroyImmediate(offerManager->gameObject());
        offerManager.reset();
        if (Engine::IsAlive(skipits))
            Engine::DestroyImmediate(skipits->gameObject());
        skipits.reset();
        if (Engine::IsAlive(claimer))
            Engine::DestroyImmediate(claimer->gameObject());
        claimer.reset();
        HandlerFixture::TearDown();
    }

    /// The record variables over the container "offers" (a next run reads the same).
    void MakeRecords()
    {
        const auto definition = MakeDefinition("offers");
        counter = MakeVariable<PurchasedOfferCounterVariable>(definition, "purchasedOffers");
        resets = MakeVariable<OfferPurchaseResetVariable>(definition, "offerResets");
        periodicCounter = MakeVariable<PurchasedOfferCounterVariable>(definition, "periodicOffers");
        periodicCache =
            MakeVariable<Vesk::UniversalOffers::Utils::PeriodicOfferCacheVariable>(definition, "periodicCache");
        offerData->SetPeriodicOfferCache(periodicCache);
    }

    /// The game's offer service over the records and these handlers (in order), loaded with the providers of the
    /// translator.
    Engine::Ptr<LocalOfferManager> LoadOffers(const std::vector<HandlerPtr>& handlers)
    {
        offerManager = Engine::GameObject::Create("Offers")->AddComponent<LocalOfferManager>();
        offerManager->m_PurchasedOfferCounter = counter;
        offerManager->m_PurchaseResetVariable = resets;
        offerManager->m_PeriodicOfferCounter = periodicCounter;
        offerManager->SetOfferHandlers(handlers);
        EXPECT_TRUE(offerManager->Load(nullptr).IsCompletedSuccessfully());
        offerManager->OfferPurchased().AddListener([this](const Engine::Ptr<Vesk::UniversalOffers::IBaseOffer>& offer,
                                                          const Vesk::UniversalOffers::Testing::ContextPtr& context) {
            bought.push_back(offer->OfferID() + (context ? " with " + context->LocationID() : " without context"));
        });
        return offerManager;
    }

    /// A single offer made in code, listed in the translator.
    Engine::Ptr<OfferDefinitionProvider> MakeOffer(const std::string& id, Engine::Ptr<PricingData> pricing,
                                                   Engine::Ptr<Vesk::Rewards::Generators::ARewardGenerator> generator)
    {
        auto provider = Engine::MakeObject<OfferDefinitionProvider>();
        provider->SetSaveID(id);
        provider->SetPricingData(std::move(pricing));
        provider->m_RewardGenerator = std::move(generator);
        provider->m_VisualBundle = Engine::MakeObject<OfferVisualBundle>();
        auto definitions = offers->Definitions();
        definitions.push_back(provider);
        offers->SetDefinitions(definitions);
        return provider;
    }

    /// The skip-ticket service over the ticket currency, holding `balance` tickets.
    void MakeSkipits(int32_t balance)
    {
        auto object = Engine::GameObject::Create("Skipits");
        object->SetActive(false);
        skipits = object->AddComponent<Vesk::Skipits::SkipitsManager>();
        skipits->m_Currency = tickets;
        object->SetActive(true);
        SetTickets(balance);
    }
    void SetTickets(int32_t balance)
    {
        currencies->SetCurrency<int32_t>(tickets, balance, Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
    }
    int32_t Tickets() const { return currencies->GetCurrencyPocket<int32_t>(tickets)->Value(); }

    Engine::Ptr<CurrencyBundleGenerator> Bundle(int32_t coinAmount, int32_t gemAmount) const
    {
        return Engine::MakeObject<CurrencyBundleGenerator>(coins, coinAmount, gems, gemAmount);
    }
    static Engine::Ptr<PricingData> Priced(PricingType type) { return std::make_shared<PricingData>(type); }
    int32_t Gems() const { return currencies->GetCurrencyPocket<int32_t>(gems)->Value(); }

    Engine::Ptr<Vesk::CurrencySystem::CurrencyDefinitionInt> gems =
        CurrencyTesting::MakeCurrency<Vesk::CurrencySystem::CurrencyDefinitionInt>("gems", 5);
    Engine::Ptr<Vesk::CurrencySystem::CurrencyDefinitionInt> tickets =
        CurrencyTesting::MakeCurrency<Vesk::CurrencySystem::CurrencyDefinitionInt>("tickets", 0);
    Engine::Ptr<GlobalRewardClaimer> claimer;
    Engine::Ptr<Vesk::Skipits::SkipitsManager> skipits;
    Engine::Ptr<LocalOfferManager> offerManager;
    Engine::Ptr<PurchasedOfferCounterVariable> counter;
    Engine::Ptr<OfferPurchaseResetVariable> resets;
    Engine::Ptr<PurchasedOfferCounterVariable> periodicCounter;
    Engine::Ptr<Vesk::UniversalOffers::Utils::PeriodicOfferCacheVariable> periodicCache;
};

} // namespace Cogfront::Testing
