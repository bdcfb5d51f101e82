/*
 * Checks the offer definitions themselves, without purchase handlers: availability, sales,
 * first-purchase doubling, reward claims, looks, the purchase condition and requirement, and
 * reading from JSON. Tests build providers with MakeOffer, then call LoadOffers, which brings up
 * the offer service that counts purchases. The fixture's Purchased records a purchase without
 * claiming a reward, so claims and counts can be driven apart. Where a purchase is followed by a
 * reset, the clock is moved in between to give the two different times.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/testing/ClaimingTestSupport.h"
#include "meta/offers/OfferInstance.h"
#include "meta/offers/OfferPurchaseConditions.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "meta/offers/OfferUtility.h"
#include "meta/offers/decorators/OfferDecorators.h"
#include "meta/testing/OffersTestSupport.h"

namespace Cogfront::OfferModelTests
{
namespace
{

using Vesk::UniversalOffers::PurchaseContext;

// A sale whose availability the test sets.
class ScriptedGameSale final : public AGameSaleVariant<Vesk::UniversalOffers::Variants::ASaleVariant<IOfferDefinition>>
{
public:
    bool IsAvailable() const override { return Available; }
    // Built from the offer ID, which already carries the variant: offer "starter" with variant
    // "spring" gives "starter_spring_Duration".
    std::optional<std::string> DurationTimerID() const override { return OfferID() + "_Duration"; }
    std::string GetSummary() const override { return VariantID(); }
    bool Available = false;
};

class OfferModelTest : public Testing::OffersFixture
{
protected:
    // What a handler does once the reward was granted.
    void Purchased(const Engine::Ptr<Vesk::UniversalOffers::IBaseOffer>& offer)
    {
        // Only the purchase is recorded and announced; nothing is generated or paid out, so
        // balances do not change here.
        offerManager->OnOfferPurchased(offer, Engine::MakeObject<PurchaseContext>("shop"));
    }
    Engine::Ptr<IOfferDefinition> Current(const Engine::Ptr<OfferDefinitionProvider>& provider) const
    {
        // Call it again after each change: while a sale runs, the provider answers with the sale's
        // offer instead of its own.
        return provider->GetCurrentOffer();
    }
};

TEST_F(OfferModelTest, AOneTimeOfferIsAvailableAgainAfterAResetUntilItIsBoughtAgain)
{
    const auto starter = MakeOffer("starter", Priced(PricingType::Free), Bundle(10, 1));
    starter->m_OneTimePurchase = true;
    const auto sale = Engine::MakeObject<ScriptedGameSale>();
    sale->SetVariantID("spring");
    starter->SetVariants({sale});
    LoadOffers({});
    int changes = 0;
    // Added after loading, so the count starts at the first purchase and is not raised by the
    // setup.
    starter->StateChanged().AddListener([&changes] { ++changes; });

    EXPECT_TRUE(Current(starter)->IsAvailable());
    Purchased(Current(starter));
    EXPECT_EQ(changes, 1) << "a purchase of its offer is announced";
    EXPECT_EQ(offerManager->OfferPurchasedCount("starter"), 1) << "counted before it is passed on";
    EXPECT_EQ(bought, std::vector<std::string>{"starter with shop"});
    EXPECT_FALSE(Current(starter)->IsAvailable());

    // The starter itself is bought and unavailable at this point. The running sale takes its place
    // under its own ID and can be bought all the same.
    sale->Available = true;
    EXPECT_EQ(Current(starter)->OfferID(), "starter_spring");
    EXPECT_TRUE(Current(starter)->IsAvailable()) << "a running sale is not one-time";
    EXPECT_EQ(Current(starter)->DurationTimerID(), "starter_spring_Duration");
    sale->Available = false;

    // The purchase, the reset and the second purchase lie 10 seconds apart, so their order in time
    // is unmistakable.
    clock().AdvanceSeconds(10);
    offerManager->ResetOfferPurchased("starter");
    EXPECT_TRUE(Current(starter)->IsAvailable());
    EXPECT_TRUE(offerManager->IsOfferPurchased("starter", false)) << "a reset keeps the count";
    clock().AdvanceSeconds(10);
    Purchased(Current(starter));
    EXPECT_FALSE(Current(starter)->IsAvailable());
    // Both purchases count, although a reset lies between them; the reset affects only
    // availability.
    EXPECT_EQ(offerManager->OfferPurchasedCount("starter"), 2);
}

TEST_F(OfferModelTest, WithoutTheGameOfferServiceAOneTimeOfferIsUnavailable)
{
    const auto starter = MakeOffer("starter", Priced(PricingType::Free), Bundle(10, 1));
    starter->m_OneTimePurchase = true;
    // LoadOffers is not called, so there is no service that could say whether the offer was
    // bought. A one-time offer is then withheld rather than sold a second time.
    starter->Initialize(nullptr);
    EXPECT_FALSE(starter->IsAvailable());
    EXPECT_FALSE(starter->RegisterOfferPurchased());
    // Without the one-time flag no purchase record is needed, and the same offer is available
    // without the service.
    starter->m_OneTimePurchase = false;
    EXPECT_TRUE(starter->IsAvailable());
}

TEST_F(OfferModelTest, TheFirstPurchaseOfAFlaggedOfferDoublesEveryCurrencyOnce)
{
    const auto generator = Bundle(10, 2);
    const auto doubled = MakeOffer("doubled", Priced(PricingType::Free), generator);
    doubled->m_DoubleFirstPurchase = true;
    LoadOffers({});
    // Claims first and records the purchase afterwards. The order matters: the recorded purchase
    // is what ends the doubling, so recording first would leave even the first claim undoubled.
    const auto claim = [&] {
        const auto context = Engine::MakeObject<PurchaseContext>("shop");
        const auto offer = std::dynamic_pointer_cast<IOffer>(Current(doubled));
        // The callback is optional; the return value alone tells that the claim went through.
        EXPECT_TRUE(OfferUtility::TryClaimReward(offer, context, nullptr));
        Purchased(Current(doubled));
        return Testing::Describe(context->RewardInstance());
    };
    // The bundle of 10 coins and 2 gems comes out as 20 and 4, so the gems in the nested part are
    // doubled too.
    EXPECT_EQ(claim(), "[20 coins*, [4 gems*]*]*");
    // 100 coins at the start and 20 from the doubled claim.
    EXPECT_EQ(Coins(), 120);
    EXPECT_EQ(Gems(), 9);
    EXPECT_EQ(claim(), "[10 coins*, [2 gems*]*]*");
    clock().AdvanceSeconds(1);
    offerManager->ResetOfferPurchased("doubled");
    EXPECT_EQ(claim(), "[10 coins*, [2 gems*]*]*") << "a reset does not restore the doubling";
    // The later claims add 10 coins each: 120, 130, 140.
    EXPECT_EQ(Coins(), 140);
    EXPECT_EQ(generator->Generated, 3) << "a definition generates anew each time";
}

TEST_F(OfferModelTest, AClaimThatCannotBeGrantedIsReportedAndGrantsNothing)
{
    // No generator is given: TryGenerateReward reports this by returning false, while
    // GenerateReward still gives a result that describes as "Empty".
    const auto offer = MakeOffer("nothing", Priced(PricingType::Free), nullptr);
    LoadOffers({});
    const auto definition = std::dynamic_pointer_cast<IOffer>(Current(offer));
    IOffer::RewardPtr reward;
    EXPECT_FALSE(definition->TryGenerateReward(reward, true, nullptr));
    EXPECT_EQ(Testing::Describe(definition->GenerateReward(true, nullptr)), "Empty");

    Engine::DestroyImmediate(claimer->gameObject());
    // Holds one entry for each call of the callback, so the comparison below checks both that it
    // was called exactly once and that it heard null.
    std::vector<bool> answers;
    const auto context = Engine::MakeObject<PurchaseContext>("shop");
    EXPECT_FALSE(OfferUtility::TryClaimReward(
        definition, context, [&answers](const auto& result) { answers.push_back(result != nullptr); }));
    EXPECT_EQ(answers, std::vector<bool>{false});
    // This offer has no reward to give either, yet the error logged is that of the missing
    // claimer.
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "[OfferController] GlobalRewardClaimer is null"));
}

TEST_F(OfferModelTest, AVariantLookMergesItsParentsParametersAndDecorators)
{
    const auto parameter = [](const std::string& key, const std::string& value) {
        return Engine::MakeObject<LocalizationParamPreset>(key, value);
    };
    const auto decorator = [](const Engine::Ptr<AOfferDecoratorDefinition>& kind) {
        return Engine::MakeObject<OfferDecoratorConfig>(kind, nullptr);
    };
    const auto badge = decorator(Engine::MakeObject<TextDecorator>());
    const auto ribbon = decorator(Engine::MakeObject<PriceDecorator>());
    // The parent has the badge and the keys "amount" and "bonus". The override below repeats the
    // badge and "amount" and brings the ribbon and "extra", so each list has one clash and one
    // addition.
    OfferVisualBundle parent(nullptr, nullptr, nullptr, {}, {badge},
                             {parameter("amount", "10"), parameter("bonus", "1")});
    auto bundleOverride = Engine::MakeObject<SimpleOfferVisualBundleOverride>();
    bundleOverride->m_Decorators = {ribbon, badge};
    bundleOverride->m_LocalizationParameters = {parameter("amount", "99"), parameter("extra", "5")};

    const auto names = [](const Engine::Ptr<OfferVisualBundle>& bundle) {
        std::string text;
        for (const auto& [key, value] : OfferUtility::ToStringDictionary(bundle->LocalizationParameters()))
            text += key + "=" + value + " ";
        return text;
    };
    const auto replaced = parent.GetOverridenBundle(bundleOverride);
    // The override's 99 for "amount" is dropped and only its new key "extra" is added.
    EXPECT_EQ(names(replaced), "amount=10 bonus=1 extra=5 ") << "the parent's key wins";
    // Unlike the parameters, decorators are not merged by default: the override's list replaces
    // the parent's, in its own order.
    EXPECT_EQ(replaced->Decorators(), (OfferDecoratorList{ribbon, badge}));
    bundleOverride->m_UseParentDecorators = true;
    // With the flag set, the parent's badge comes first and the ribbon is added. The badge that
    // both lists hold appears once.
    EXPECT_EQ(parent.GetOverridenBundle(bundleOverride)->Decorators(), (OfferDecoratorList{badge, ribbon}));
    // Parameters are equal when their keys are, whatever their values; an empty key hashes to 0.
    EXPECT_TRUE(parameter("amount", "1")->Equals(*parameter("amount", "2")));
    EXPECT_EQ(parameter("", "1")->GetHashCode(), 0u);
}

TEST_F(OfferModelTest, AnOfferInstanceKeepsOneRewardAndReadsItsDefinition)
{
    const auto generator = Bundle(10, 1);
    const auto offer = MakeOffer("kept", Priced(PricingType::Free), generator);
    LoadOffers({});
    const auto instance =
        OfferInstance::CreateInstance(std::dynamic_pointer_cast<IOffer>(Current(offer)), true, nullptr);
    // Compares pointers: the second call must return the very same reward, not an equal one. A
    // definition, by contrast, generates a new reward for each claim.
    EXPECT_EQ(instance->GenerateReward(true, nullptr), instance->GenerateReward(true, nullptr));
    EXPECT_EQ(generator->Generated, 1);
    EXPECT_EQ(instance->OfferID(), "kept");
    EXPECT_EQ(instance->PricingType(), PricingType::Free);
    EXPECT_EQ(instance->VisualBundle(), offer->m_VisualBundle);
    // Compared by term, so the test does not depend on both calls returning the same string
    // object.
    EXPECT_EQ(instance->NameLocalized()->Term(), Vesk::Localization::LocalizedString::UNDEFINED()->Term());
}

} // namespace
} // namespace Cogfront::OfferModelTests

namespace Cogfront::OfferModelTests
{
namespace
{

TEST_F(OfferModelTest, TheConditionAndRequirementFollowThePurchasesOfTheirOffer)
{
    const auto starter = MakeOffer("starter", Priced(PricingType::Free), Bundle(1, 0));
    const auto other = MakeOffer("other", Priced(PricingType::Free), Bundle(1, 0));
    auto condition = Engine::MakeObject<IsOfferPurchasedCondition>();
    condition->m_OfferProvider = starter;
    auto requirement = Engine::MakeObject<OfferPurchasedRequirement>();
    requirement->m_Offer = starter;
    int told = 0;
    requirement->StateChangedSignal().AddListener([&told] { ++told; });
    // Registered before the offer service exists on purpose: the requirement has to connect by
    // itself once LoadOffers brings the service up, and it tells its listener then, as its value
    // may have changed.
    requirement->RegisterListeners();
    EXPECT_EQ(told, 0) << "no offer service yet";
    EXPECT_FALSE(requirement->GetValue());

    LoadOffers({});
    EXPECT_EQ(told, 1) << "told once the service registered";
    Purchased(Current(other));
    // The purchase of the other offer is not passed on to the listener.
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(condition->GetValue());
    Purchased(Current(starter));
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(condition->GetValue());
    EXPECT_TRUE(requirement->Evaluate());
    clock().AdvanceSeconds(1);
    offerManager->ResetOfferPurchased("starter");
    // This differs from a one-time offer, which a reset makes available again: the condition asks
    // whether the offer was ever bought.
    EXPECT_TRUE(condition->GetValue()) << "resets are not considered";
    requirement->UnregisterListeners();
    Purchased(Current(starter));
    // Still 2, so neither the reset nor the purchase after unregistering reached the listener.
    EXPECT_EQ(told, 2);
}

TEST_F(OfferModelTest, AnAuthoredOfferIsReadWithItsSalesAndLookAndAMissingLookIsReported)
{
    // Each read fills a new provider, so nothing of an earlier JSON carries over. Fatal and
    // non-fatal errors are added up, so 0 means that nothing at all was reported.
    const auto read = [this](const std::string& json, Engine::Ptr<OfferDefinitionProvider>& provider) {
        Engine::AssetLoadContext context(*database, Engine::TypeRegistry::Global(), "Offer.json", nullptr);
        provider = Engine::MakeObject<OfferDefinitionProvider>();
        provider->ReadFields(Engine::ParseJson(json), context);
        return context.NonFatalErrorCount() + context.ErrorCount();
    };
    Engine::Ptr<OfferDefinitionProvider> provider;
    EXPECT_EQ(read(R"({"_UniqueID": "starter", "_OneTimePurchase": true, "_DoubleFirstPurchase": true,
        "_PricingData": {"_PricingType": 4},
        "_VisualBundle": {"_LocalizationParameters": [{"_Key": "amount", "_Value": "10"}]},
        "_ClaimMetaData": {"_OpenWindow": false},
        "_Variants": [{"$type": "Cogfront.OneTimeSaleVariant", "_VariantID": "spring",
                       "_VisualBundleOverride": {"_LocalizationParameters": [{"_Key": "amount", "_Value": "20"}]}}]})",
                   provider),
              0);
    EXPECT_EQ(provider->OfferID(), "starter");
    EXPECT_TRUE(provider->m_OneTimePurchase);
    EXPECT_TRUE(provider->m_DoubleFirstPurchase);
    // The JSON gives the pricing type as the number 4, so authored offers depend on the enum's
    // numbering staying as it is.
    EXPECT_EQ(provider->PricingType(), PricingType::Free);
    // Asserted rather than expected, because the next line reads element 0 and must not run on an
    // empty list.
    ASSERT_EQ(provider->LocalizationParameters().size(), 1u);
    EXPECT_EQ(provider->LocalizationParameters()[0]->Value(), "10");
    ASSERT_EQ(provider->Variants().size(), 1u);
    EXPECT_EQ(provider->Variants()[0]->VariantID(), "spring");
    ASSERT_TRUE(provider->Variants()[0]->VisualBundleOverride());

    // Exactly one report, the missing look: an offer without pricing data, claim metadata or
    // variants is read without further complaint.
    EXPECT_EQ(read(R"({"_UniqueID": "bare"})", provider), 1);
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "the offer has no look"));
}

} // namespace
} // namespace Cogfront::OfferModelTests
