/*
 * Builds the services an offer-wall test needs, feeds them balance reports and reads the balances
 * back. A report leaves the scripted wall inside the one advert source, reaches the offer-wall
 * service and ends up in pockets of the currency manager. Services start with the currencies and
 * end with the offer wall, and stop in reverse. The currency definitions belong to the fixture and
 * not to the services, so a test can stop and start the services and still use the same
 * definitions.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "adverts/AdvertsModule.h"
#include "adverts/core/MultiSourceAdsManager.h"
#include "adverts/offer_wall/OfferWallManager.h"
#include "adverts/testing/ScriptedAdverts.h"
#include "currency/model/BaseCurrencyManager.h"
#include "currency/model/CurrencyDefinitionDouble.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/testing/DataContainerTestSupport.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/TaskCompletionSource.h"
#include "rewards/currency/GlobalCurrencyClaimer.h"

namespace Vesk::Adverts::OfferWallUtils::Testing
{

/// The scripted offer wall whose balance request waits for the test while `Pending` is set.
class PendingOfferWall : public Adverts::Testing::ScriptedOfferWall
{
public:
    bool Pending = false;
    std::optional<Engine::TaskCompletionSource<CurrencyUpdates>> Request;

    Engine::Task<CurrencyUpdates> GetCurrencyUpdate() override
    {
        if (!Pending)
            return ScriptedOfferWall::GetCurrencyUpdate();
        // A new request replaces the source of the one before, so from then on a test can complete
        // only the latest task through `Request`.
        Request.emplace();
        return Request->Task();
    }
};

/// A game with a currency manager of coins (whole) and stars (fractional) over the test's save folder, the
/// currency claimer, an advert service over one source with an offer wall, and the offer-wall service translating
/// "credits" to coins and "stars" to stars.
class OfferWallFixture : public Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        // The type registry is shared by the whole process, while `reboots` is new for each test,
        // because GoogleTest builds a fresh fixture object every time.
        RegisterAdvertsModule(Engine::TypeRegistry::Global(), reboots);
        StartServices();
    }

    void TearDown() override
    {
        StopServices();
        // The converter registry is global too, so changes made to it during one test would
        // otherwise carry over into the next.
        Engine::TypeConverterRegistry::Global().ResetToDefaults();
        DataContainerFixture::TearDown();
    }

    // A failed ASSERT here returns from this function only. GoogleTest skips the test body when
    // that happens under SetUp, but a test that calls this itself runs on with the later services
    // still empty.
    void StartServices()
    {
        currencies = Engine::GameObject::Create("Currencies")->AddComponent<CurrencySystem::BaseCurrencyManager>();
        currencies->m_CurrencyDefinitions = {coins, stars};
        ASSERT_TRUE(currencies->Load(nullptr).IsCompletedSuccessfully());
        claimer =
            Engine::GameObject::Create("Claimers")->AddComponent<Rewards::CurrencyRewards::GlobalCurrencyClaimer>();
        auto source = Adverts::Testing::MakeScriptedSource<PendingOfferWall>("Wall network");
        wall = source->Part<PendingOfferWall>();
        ads = Engine::GameObject::Create("Ads")->AddComponent<MultiSourceAdsManager>();
        ads->m_Adverts = {source};
        ASSERT_TRUE(ads->Load(nullptr).IsCompletedSuccessfully());
        offerWall = Engine::GameObject::Create("Offer wall")->AddComponent<OfferWallManager>();
        offerWall->m_TranslationEntries = {{"credits", coins}, {"stars", stars}};
        offerWall->SetAllowAsyncCreditUpdates(true);
        Step();
    }

    void StopServices()
    {
        // Reverse order of starting, so a service goes before the ones it was built on. Empty
        // pointers are skipped: they occur after a start that failed halfway, or when a test has
        // already stopped the services before TearDown.
        for (const Engine::Ptr<Engine::Component>& service :
             {Engine::Ptr<Engine::Component>(offerWall), Engine::Ptr<Engine::Component>(ads),
              Engine::Ptr<Engine::Component>(claimer), Engine::Ptr<Engine::Component>(currencies)})
            if (service)
                Engine::DestroyImmediate(service->gameObject());
        offerWall.reset();
        ads.reset();
        claimer.reset();
        currencies.reset();
        wall.reset();
    }

    /// The wall reports its balance by itself, for the shadow wallet `walletID`.
    void Report(const CurrencyUpdates& updates, const std::string& walletID = "WallShadow")
    {
        wall->Currency.Dispatch(updates, walletID);
        // One frame passes before returning, so a test can read the balances straight after the
        // call.
        Step();
    }

    int32_t Coins() const { return currencies->GetCurrencyPocket<int32_t>(coins)->Value(); }
    /// The shadow pocket's balance of a whole-number currency, or none without the wallet.
    std::optional<int64_t> Shadow(const std::string& walletID = "WallShadow") const
    {
        Engine::Ptr<CurrencySystem::Wallet> wallet;
        // A missing wallet gives an empty optional, which does not equal 0. Comparing the result
        // with 0 therefore also proves that the wallet exists.
        if (!currencies->TryGetCustomWallet(walletID, wallet))
            return std::nullopt;
        return wallet->GetCurrencyPocket<int32_t>(coins)->Value();
    }

    Engine::RebootRegistry reboots;
    Engine::Ptr<CurrencySystem::CurrencyDefinitionInt> coins =
        CurrencyTesting::MakeCurrency<CurrencySystem::CurrencyDefinitionInt>("coins", 0);
    Engine::Ptr<CurrencySystem::CurrencyDefinitionDouble> stars =
        CurrencyTesting::MakeCurrency<CurrencySystem::CurrencyDefinitionDouble>("stars", 0.0);
    Engine::Ptr<CurrencySystem::BaseCurrencyManager> currencies;
    Engine::Ptr<Rewards::CurrencyRewards::GlobalCurrencyClaimer> claimer;
    Engine::Ptr<MultiSourceAdsManager> ads;
    Engine::Ptr<PendingOfferWall> wall;
    Engine::Ptr<OfferWallManager> offerWall;
};

} // namespace Vesk::Adverts::OfferWallUtils::Testing
