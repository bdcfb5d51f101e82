/*
 * Checks how a provider chooses its current offer, finds offers by ID or product and decides
 * whether it is available. A provider has a base offer and a list of sales; the first running sale
 * in the list replaces the base until it ends. Initialize makes an offer current, evaluates the
 * requirement and starts following it and the sales, and Disable ends this. The last tests cover
 * the translator, which searches a list of providers, and a condition that combines their
 * availability.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "purchasing/offers/OfferProviderAvailabilityCondition.h"
#include "purchasing/offers/tests/OfferTestSupport.h"

namespace Vesk::UniversalOffers::ProviderTests
{
namespace
{

using namespace Vesk::UniversalOffers::Testing;
using Strings = std::vector<std::string>;

// A requirement the test switches.
class SwitchRequirement final : public Unlockables::IRequirement
{
public:
    bool Evaluate() override { return Value; }
    Engine::Signal<>& StateChangedSignal() override { return _changed; }
    void RegisterListeners() override { ++Registered; }
    void UnregisterListeners() override { --Registered; }
    // The value is stored before the signal goes out, so a provider that evaluates during the
    // dispatch sees the new one. The signal is also sent when the value stays the same.
    void Set(bool value)
    {
        Value = value;
        _changed.Dispatch();
    }
    bool Value = false;
    int Registered = 0;

private:
    Engine::Signal<> _changed;
};

class OfferProviderTest : public OfferFixture
{
protected:
    Engine::Ptr<ScriptedSale> first = Engine::MakeObject<ScriptedSale>("first");
    Engine::Ptr<ScriptedSale> second =
        Engine::MakeObject<ScriptedSale>("second", std::make_shared<PricingData>(Purchasing::ProductID("second_pack")));
    // The null between the two sales has to be skipped by whatever walks the list.
    Engine::Ptr<TestSaleProvider> provider = MakeProvider("starter", nullptr, {first, nullptr, second});
};

TEST_F(OfferProviderTest, TheFirstRunningSaleReplacesTheBaseOfferUntilItEnds)
{
    provider->Initialize(nullptr);
    int changes = 0;
    provider->StateChanged().AddListener([&] { ++changes; });
    ASSERT_NE(provider->BaseOfferDefinition(), nullptr);
    EXPECT_EQ(provider->GetCurrentOffer(), provider->BaseOfferDefinition()) << "no running sale gives the base";

    // The second sale starts earlier, yet the first is chosen below, so the position in the list
    // decides and not the time of the start.
    second->SetAvailable(true);
    first->SetAvailable(true);
    // The offer ID of a sale joins the provider's ID and the sale's own: starter and first give
    // starter_first.
    EXPECT_EQ(provider->GetCurrentOffer()->OfferID(), "starter_first") << "of two sales the first listed wins";
    first->SetAvailable(false);
    EXPECT_EQ(provider->GetCurrentOffer()->OfferID(), "starter_second");
    second->SetAvailable(false);
    EXPECT_EQ(provider->GetCurrentOffer(), provider->BaseOfferDefinition());
    EXPECT_EQ(changes, 4) << "each sale's change is the provider's";
    EXPECT_EQ(provider->CurrentOfferID(), "starter");

    provider->Disable();
    first->SetAvailable(true);
    EXPECT_EQ(changes, 4) << "a disabled provider no longer follows its sales";
}

TEST_F(OfferProviderTest, ARequirementKeepsTheProviderUnavailableUntilInitializeThenFollowsIt)
{
    EXPECT_TRUE(provider->IsAvailable()) << "without a requirement";
    const auto requirement = std::make_shared<SwitchRequirement>();
    // Already true here, so being unavailable before Initialize comes from the missing evaluation
    // and not from the requirement's value.
    requirement->Value = true;
    provider->SetRequirement(requirement);
    EXPECT_FALSE(provider->IsAvailable()) << "not evaluated before Initialize";
    provider->Initialize(nullptr);
    EXPECT_TRUE(provider->IsAvailable());
    EXPECT_EQ(requirement->Registered, 1);
    int changes = 0;
    provider->StateChanged().AddListener([&] { ++changes; });
    requirement->Set(false);
    EXPECT_FALSE(provider->IsAvailable());
    requirement->Set(true);
    EXPECT_TRUE(provider->IsAvailable());
    EXPECT_EQ(changes, 2) << "one StateChanged per change";
    provider->Disable();
    EXPECT_EQ(requirement->Registered, 0);
}

TEST_F(OfferProviderTest, LookupsByIDAndProductFollowTheListOrderAndThePriceType)
{
    // The base gets a product ID but a VirtualCurrency price, so the product lookups below must
    // pass over it although the ID matches.
    provider->SetPricingData(std::make_shared<PricingData>(PricingType::VirtualCurrency,
                                                           Purchasing::ProductID("base_pack"),
                                                           Engine::Ptr<CurrencySystem::CurrencyAmountField>()));
    provider->Initialize(nullptr);
    Engine::Ptr<TestOffer> found;
    EXPECT_FALSE(provider->TryGetOfferByProductID("base_pack", found)) << "a base not priced RealCurrency is ignored";
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(provider->ContainsProduct("base_pack"));
    // No sale is running in this test, so lookups by product also cover sales that are not
    // available at the moment.
    ASSERT_TRUE(provider->TryGetOfferByProductID("second_pack", found));
    EXPECT_EQ(found->OfferID(), "starter_second");
    EXPECT_TRUE(provider->ContainsProduct("second_pack"));

    EXPECT_TRUE(provider->ContainsOffer("starter"));
    EXPECT_TRUE(provider->ContainsOffer("starter_first"));
    EXPECT_FALSE(provider->ContainsOffer("first"));
    Engine::Ptr<OtherOffer> other;
    EXPECT_FALSE(provider->TryGetOffer("starter_first", other)) << "an offer of another type is passed over";

    std::vector<Engine::Ptr<TestOffer>> all;
    provider->PopulateAllOffers<TestOffer>(all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all.front(), provider->BaseOfferDefinition()) << "the base comes first";
    std::vector<Engine::Ptr<TestOffer>> sales;
    provider->PopulateAllOffers<TestOffer>(
        sales, [](const Engine::Ptr<TestOffer>& offer) { return offer->OfferID() != "starter"; });
    ASSERT_EQ(sales.size(), 2u);
    EXPECT_EQ(sales[0]->OfferID(), "starter_first");

    // Holding the old base keeps it alive; otherwise the new one could get the same address and
    // the comparison would prove nothing.
    const auto before = provider->BaseOfferDefinition();
    provider->Reset();
    EXPECT_NE(provider->BaseOfferDefinition(), before) << "a reset builds a new base";
    EXPECT_EQ(provider->GetCurrentOffer(), provider->BaseOfferDefinition());
}

TEST_F(OfferProviderTest, TheTranslatorSearchesItsProvidersInOrderAndAnUnknownIDIsAnEmptyPlaceholder)
{
    const auto later = MakeProvider("later", std::make_shared<PricingData>(Purchasing::ProductID("second_pack")));
    offers->SetDefinitions({provider, nullptr, later});
    provider->Initialize(nullptr);
    later->Initialize(nullptr);

    OfferDefinitionsTranslator::ProviderPtr holder;
    // This ID belongs to a sale, so the search has to look into the offers of each provider, not
    // just at the providers' own IDs.
    ASSERT_TRUE(offers->TryGetOfferProvider("starter_second", holder));
    EXPECT_EQ(holder, provider);
    EXPECT_FALSE(offers->TryGetOfferProvider("nothing", holder));
    // The output still pointed to a provider from the search before; a failed search has to clear
    // it.
    EXPECT_EQ(holder, nullptr);
    // The base and two sales of starter plus the base of later make four; the null provider adds
    // nothing.
    EXPECT_EQ(offers->GetOfferDefinitions().size(), 4u);
    Engine::Ptr<IBaseOffer> offer;
    ASSERT_TRUE(offers->TryGetOfferDefinition("later", offer));
    EXPECT_EQ(offer->ProductID().ID(), "second_pack");

    // An unknown ID gives a placeholder and not null. It keeps the ID and reports itself available
    // but has no offer, so its availability does not mean that there is something to buy.
    const auto placeholder = offers->GetDefinition("retired");
    ASSERT_NE(std::dynamic_pointer_cast<Definitions::InvalidatedOfferDefinitionProvider>(placeholder), nullptr);
    EXPECT_EQ(placeholder->OfferID(), "retired");
    EXPECT_FALSE(placeholder->ContainsOffer("retired"));
    EXPECT_EQ(placeholder->GetCurrentBaseOffer(), nullptr);
    EXPECT_TRUE(placeholder->IsAvailable());
}

TEST_F(OfferProviderTest, TheCurrentOfferIDIsNoneOutsidePlay)
{
    EXPECT_EQ(provider->CurrentOfferID(), "None") << "no current offer before Initialize";
    provider->Initialize(nullptr);
    EXPECT_EQ(provider->CurrentOfferID(), "starter");
    // Play ends while the provider is still initialized, and the ID falls back to None without a
    // call to Disable.
    runtime().Shutdown();
    EXPECT_EQ(provider->CurrentOfferID(), "None");
}

TEST_F(OfferProviderTest, TheAvailabilityConditionCombinesItsProvidersByItsMatchType)
{
    const auto requirement = std::make_shared<SwitchRequirement>();
    const auto gated = MakeProvider("gated");
    gated->SetRequirement(requirement);
    gated->Initialize(nullptr);
    OfferProviderAvailabilityCondition condition;
    // The first provider has no requirement and is available even without Initialize, so the gated
    // one alone changes the outcome. The null entry must not count as unavailable, or All could
    // never hold.
    condition.SetOfferProviders({provider, nullptr, gated});
    struct Case
    {
        Conditions::ListConditionMatchType Match;
        bool GatedOpen;
        bool Holds;
    };
    const Case cases[] = {
        {Conditions::ListConditionMatchType::All, false, false},
        {Conditions::ListConditionMatchType::All, true, true},
        {Conditions::ListConditionMatchType::Any, false, true},
    };
    for (const Case& c : cases)
    {
        requirement->Set(c.GatedOpen);
        condition.SetMatchType(c.Match);
        EXPECT_EQ(condition.Evaluate(), c.Holds) << static_cast<int>(c.Match) << " " << c.GatedOpen;
    }
    gated->Disable();
}

} // namespace
} // namespace Vesk::UniversalOffers::ProviderTests
