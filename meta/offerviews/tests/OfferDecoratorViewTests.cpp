/*
 * Builds decorator slots and appliers on scene objects, applies contexts and checks what the
 * labels, toggles and price displays show afterwards. The slot test needs no services, the
 * discount test first loads a scripted store, and the badge test loads offers and makes a
 * purchase. Appliers are called through the public ApplyContext, the same untyped entry a slot
 * has. Many checks start from a leftover value, so that a view left alone can be told from one
 * that was written.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta/offers/handlers/OfferHandlers.h"
#include "meta/offerviews/OfferDecoratorViews.h"
#include "meta/testing/OffersTestSupport.h"
#include "platform/math/Decimal.h"
#include "platform/purchasing/PurchasingClient.h"
#include "platform/testing/ScriptedStore.h"
#include "platform/ui/Text.h"
#include "purchasing/offers/views/ProductPriceDisplay.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"
#include "ui/testing/PlainToggle.h"

namespace Cogfront::OfferDecoratorViewTests
{
namespace
{

using Vesk::UI::Testing::PlainToggle;

class OfferDecoratorViewTest : public Testing::OffersFixture
{
protected:
    /// The store stand-in selling each (product, price) pair, started.
    void LoadPricedStore(const std::vector<std::pair<std::string, std::string>>& prices)
    {
        using namespace Engine::Purchasing;
        store = ScriptedStore::Install();
        StandardPurchasingModule::SetAppStore(AppStore::GooglePlay);
        ProductCatalog catalog;
        for (const auto& [id, price] : prices)
        {
            catalog.Add({id, ProductType::Consumable, {}, {}});
            ProductMetadata metadata;
            // Each price is kept in two forms: "$4.99" is the text a price label shows, and the
            // parsed decimal is what a discount can be computed from.
            metadata.localizedPriceString = "$" + price;
            metadata.isoCurrencyCode = "USD";
            // If a price does not parse, the assertion returns from this helper alone, before the
            // store is loaded; the calling test carries on.
            ASSERT_TRUE(Engine::Decimal::TryParse(price, metadata.localizedPrice)) << price;
            store->metadata[id] = metadata;
        }
        ProductCatalog::SetDefaultCatalog(catalog);
        LoadStore();
    }

    // Each label gets a child object of its own, so one parent can carry several.
    static Engine::Ptr<Engine::Text> MakeText(const Engine::Ptr<Engine::GameObject>& parent, const std::string& name)
    {
        return Engine::GameObject::Create(name, parent->transform())->AddComponent<Engine::Text>();
    }
};

TEST_F(OfferDecoratorViewTest, ASlotIsOnExactlyWhileTheOfferCarriesItsKindAndAppliesItsContext)
{
    auto object = Engine::GameObject::Create("Slot");
    auto toggle = object->AddComponent<PlainToggle>();
    auto applier = object->AddComponent<TextDecoratorApplier>();
    auto text = MakeText(object, "Label");
    applier->m_Text = text;
    OfferDecoratorPreset slot;
    slot.m_Definition = Engine::MakeObject<TextDecorator>();
    slot.m_Toggle = toggle;
    slot.m_Applier = applier;
    auto context = [](const std::string& value) {
        auto made = Engine::MakeObject<TextDecoratorContext>();
        made->m_Text = value;
        return made;
    };
    // This decoration has a definition of the same class but a different object. The slot matches
    // the definition object itself, so this context must not reach the label.
    const auto other = Engine::MakeObject<OfferDecoratorConfig>(Engine::MakeObject<TextDecorator>(), context("other"));

    // The first entry is passed over, then "first" and "last" are written in turn, which leaves
    // "last" on the label.
    slot.ApplyDecorators({other, Engine::MakeObject<OfferDecoratorConfig>(slot.m_Definition, context("first")),
                          Engine::MakeObject<OfferDecoratorConfig>(slot.m_Definition, context("last"))});
    EXPECT_TRUE(toggle->State());
    EXPECT_EQ(text->text(), "last") << "several of one kind apply in list order";

    // With no match the toggle goes off and the applier is not called, so the label keeps its
    // text.
    slot.ApplyDecorators({other});
    EXPECT_FALSE(toggle->State()) << "the kind is absent";
    EXPECT_EQ(text->text(), "last") << "the view stays as the last application left it";

    // The definition matches, so the applier is called, but the cast to the text context fails: an
    // error is logged and the label is not written.
    slot.ApplyDecorators(
        {Engine::MakeObject<OfferDecoratorConfig>(slot.m_Definition, Engine::MakeObject<PriceDecoratorContext>())});
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "Trying to apply invalid decorator context type"));
    EXPECT_EQ(text->text(), "last");
}

TEST_F(OfferDecoratorViewTest, TheDiscountIsTheWholePercentOffTheOriginalRoundedToEven)
{
    struct Case
    {
        std::string original;
        std::string current;
        std::string expected;
    };
    // The percentage is (original - current) / original, with halves going to the even number.
    // 4.99 to 2.99 gives 40.08, so 40; 10.00 to 8.75 gives 12.5, so 12; 10.00 to 8.65 gives 13.5,
    // so 14. An original price of zero has no percentage and leaves the text empty.
    const std::vector<Case> cases = {
        {"4.99", "2.99", "40%"},
        {"10.00", "8.75", "12%"},
        {"10.00", "8.65", "14%"},
        {"0", "1.99", ""},
    };
    // Each case gets its own pair of product IDs, numbered by its index, so one store load serves
    // them all.
    std::vector<std::pair<std::string, std::string>> prices;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        prices.emplace_back("original." + std::to_string(i), cases[i].original);
        prices.emplace_back("current." + std::to_string(i), cases[i].current);
    }
    LoadPricedStore(prices);
    auto object = Engine::GameObject::Create("Discount");
    auto applier = object->AddComponent<IAPDiscountDecoratorApplier>();
    auto original = object->AddComponent<Vesk::UniversalOffers::View::ProductPriceDisplay>();
    original->m_PriceText = MakeText(object, "Original");
    auto discount = MakeText(object, "Percent");
    applier->m_OriginalPriceDisplay = original;
    applier->m_DiscountText = discount;
    for (size_t i = 0; i < cases.size(); ++i)
    {
        // Seeded so that the empty result of the last case proves the label was cleared and not
        // just skipped.
        discount->SetText("stale");
        auto context = Engine::MakeObject<IAPDiscountDecoratorContext>();
        context->m_OriginalProduct = "original." + std::to_string(i);
        context->m_CurrentProduct = "current." + std::to_string(i);
        applier->ApplyContext(context);
        EXPECT_EQ(discount->text(), cases[i].expected) << cases[i].original << " to " << cases[i].current;
        EXPECT_EQ(original->m_PriceText.lock()->text(), "$" + cases[i].original);
    }
    // Index 3 is the case with the zero price, which is reported as a warning.
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Warning, "[IAPDiscountDecoratorApplier] Original price of 'original.3'"));

    // The original product is sold here but the current one is not. The loop left the original
    // label at "$0", so "$4.99" shows that it is updated even when no discount can be worked out.
    auto unknown = Engine::MakeObject<IAPDiscountDecoratorContext>();
    unknown->m_OriginalProduct = "original.0";
    unknown->m_CurrentProduct = "unsold";
    discount->SetText("as it was");
    applier->ApplyContext(unknown);
    EXPECT_EQ(discount->text(), "as it was") << "a product the store lacks";
    EXPECT_EQ(original->m_PriceText.lock()->text(), "$4.99") << "the original price is still shown";
}

TEST_F(OfferDecoratorViewTest, TheFirstPurchaseBadgeGoesOffOnThePurchaseAndStaysOff)
{
    // The handler has to exist before LoadOffers, which takes it as an argument.
    const auto free = Engine::GameObject::Create("Free")->AddComponent<FreeCurrencyOfferHandler>();
    const auto gift = MakeOffer("gift", Priced(PricingType::Free), Bundle(1, 0));
    LoadOffers({free});
    auto object = Engine::GameObject::Create("Badge");
    auto applier = object->AddComponent<FirstTimePurchaseDecoratorApplier>();
    auto badge = object->AddComponent<PlainToggle>();
    auto sourcePrice = object->AddComponent<Vesk::CurrencySystem::View::CurrencyDisplay>();
    auto target = object->AddComponent<Vesk::CurrencySystem::View::CurrencyDisplay>();
    applier->m_ToggleableBehaviour = badge;
    applier->m_SourcePriceDisplay = sourcePrice;
    applier->m_TargetPriceDisplay = target;
    auto context = Engine::MakeObject<FirstTimePurchaseDecoratorContext>();
    context->SetOfferID("gift");

    applier->ApplyContext(context);
    EXPECT_TRUE(badge->State());
    // The amount is set after the context was applied, so it can reach the target just through the
    // applier's subscription to the source display.
    sourcePrice->SetAmount<int32_t>(gems, 40);
    ASSERT_NE(target->CurrentAmount(), nullptr);
    EXPECT_EQ(target->CurrentAmount()->GetValue<int32_t>(), 40) << "the target mirrors the source";

    // The list of purchases is asserted first, so that a badge that went off can be put down to a
    // purchase that really happened.
    Buy(free, gift->GetCurrentOffer());
    ASSERT_EQ(bought, std::vector<std::string>{"gift with shop"});
    EXPECT_FALSE(badge->State()) << "off on the purchase signal";
    // Applying the same context again stands for a later refresh; it must not turn the badge back
    // on for an offer already bought.
    applier->ApplyContext(context);
    EXPECT_FALSE(badge->State()) << "and on later refreshes";
}

} // namespace
} // namespace Cogfront::OfferDecoratorViewTests
