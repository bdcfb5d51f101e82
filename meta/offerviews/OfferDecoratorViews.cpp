/*
 * Applies the decorators of an offer to the views set up for them. OfferDecoratorsController hands
 * the full list to each preset, which picks the entries with its own decorator, passes their
 * context to its applier and switches its toggle on. The appliers write that context into colors,
 * sprites, texts and price displays. FirstTimePurchaseDecoratorApplier alone stays active after
 * the call, through listeners on the offer service and on a source price display that OnDestroy
 * removes.
 */
#include "meta/offerviews/OfferDecoratorViews.h"

#include "core/globalmanager/AGame.h"
#include "meta/offers/LocalOfferManager.h"
#include "platform/math/Decimal.h"
#include "platform/ui/Text.h"
#include "presentation/visualpresets/VisualPresets.h"
#include "presentation/visualpresets/VisualSwitchers.h"
#include "purchasing/iap/IPurchasingManager.h"
#include "purchasing/offers/IBaseOffer.h"
#include "purchasing/offers/views/ProductPriceDisplay.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

namespace
{
using FirstTimePurchaseCallback = Engine::Signal<FirstTimePurchaseDecoratorApplier::OfferPtr,
                                                 FirstTimePurchaseDecoratorApplier::PurchaseContextPtr>::Callback;
} // namespace

void OfferDecoratorPreset::ApplyDecorators(const OfferDecoratorList& configs) const
{
    const auto toggle = m_Toggle.lock();
    const bool hasToggle = Engine::IsAlive(toggle);
    // Switched off first, so a decorator shown for an earlier offer disappears when the new list
    // does not contain it.
    if (hasToggle)
        toggle->SetState(false);
    for (const auto& config : configs)
    {
        // A config matches when it points to the same decorator object. The check for an empty
        // m_Definition keeps an unset preset from matching a config whose decorator is also null.
        if (!config || !m_Definition || config->Decorator() != m_Definition)
            continue;
        // Decorators without a context skip the applier and only switch the toggle. The context
        // goes in before the toggle turns on, so the content is up to date when it appears.
        if (std::dynamic_pointer_cast<OfferDecoratorWithContext<>>(config->Decorator()))
            if (const auto applier = m_Applier.lock(); Engine::IsAlive(applier))
                applier->ApplyContext(config->Context());
        if (hasToggle)
            toggle->SetState(true);
    }
}

void OfferDecoratorsController::SetDecorators(const OfferDecoratorList& decorators) const
{
    for (const auto& preset : m_DecoratorPresets)
        preset.ApplyDecorators(decorators);
}

void UniversalVisualDecoratorApplier::ApplyTypedContext(const Engine::Ptr<UniversalVisualDecoratorContext>& context)
{
    const auto& preset = context->m_Preset;
    if (!preset)
        return;
    // Colors and sprites are independent: each is applied only if both this applier and the preset
    // have it, otherwise that part keeps its look.
    if (m_GraphicColors && preset->m_Colors)
        m_GraphicColors->ApplyPreset(*preset->m_Colors);
    if (m_ImageSprites && preset->m_Sprites)
        m_ImageSprites->ApplyPreset(*preset->m_Sprites);
}

void TextDecoratorApplier::ApplyTypedContext(const Engine::Ptr<TextDecoratorContext>& context)
{
    if (const auto text = m_Text.lock(); Engine::IsAlive(text))
        text->SetText(context->m_Text);
}

void PriceDecoratorApplier::ApplyTypedContext(const Engine::Ptr<PriceDecoratorContext>& context)
{
    if (const auto display = m_ProductPriceDisplay.lock(); Engine::IsAlive(display))
        display->SetProduct(context->m_Product);
}

void IAPDiscountDecoratorApplier::ApplyTypedContext(const Engine::Ptr<IAPDiscountDecoratorContext>& context)
{
    const auto original = m_OriginalPriceDisplay.lock();
    if (!Engine::IsAlive(original))
        return;
    // Set before the checks below, so the original price shows even when there is no discount text
    // or no store.
    original->SetProduct(context->m_OriginalProduct);
    const auto text = m_DiscountText.lock();
    Engine::Ptr<Vesk::Purchasing::IPurchasingManager> store;
    if (!Engine::IsAlive(text) || !Vesk::Core::GlobalManager::AGame::TryGetService(store))
        return;
    const auto originalProduct = store->GetProduct(context->m_OriginalProduct.ID());
    const auto currentProduct = store->GetProduct(context->m_CurrentProduct.ID());
    if (!originalProduct || !currentProduct)
        return;
    const Engine::Decimal originalPrice = originalProduct->metadata().localizedPrice;
    // This also keeps the division below from dividing by zero.
    if (originalPrice == Engine::Decimal())
    {
        // No discount can be told against a free original: show none rather than a stale one.
        VDEBUG_LOG_WARNING("[IAPDiscountDecoratorApplier] Original price of '" + context->m_OriginalProduct.ID() +
                           "' is zero, the discount is left empty");
        text->SetText(std::string());
        return;
    }
    const Engine::Decimal one(1, 0);
    const Engine::Decimal hundred(100, 0);
    // A price of 7 against an original 8 gives (1 - 0.875) * 100 = 12.5. Halves round to the even
    // neighbour, so the text reads "12%".
    const Engine::Decimal discount =
        Engine::Decimal::Round((one - currentProduct->metadata().localizedPrice / originalPrice) * hundred, 0,
                               Engine::MidpointRounding::ToEven);
    text->SetText(discount.ToString() + "%");
}

void FirstTimePurchaseDecoratorApplier::ApplyTypedContext(const Engine::Ptr<FirstTimePurchaseDecoratorContext>& context)
{
    const auto offers = GetLocalOfferManager();
    if (!offers)
        return;
    // Contexts can be applied repeatedly, so the flag keeps the purchase listener from being added
    // twice.
    if (!_initialized)
    {
        offers->OfferPurchased().AddListener(
            FirstTimePurchaseCallback::Bind(this, &FirstTimePurchaseDecoratorApplier::OnOfferPurchased));
        _offers = offers;
        _firstContext = context;
        _initialized = true;
    }
    // On only while the offer has not been bought yet.
    if (const auto toggle = m_ToggleableBehaviour.lock(); Engine::IsAlive(toggle))
        toggle->SetState(!offers->IsOfferPurchased(context->OfferID(), false));
    const auto source = m_SourcePriceDisplay.lock();
    // Applying again with the same source changes nothing. For a new source the old listener is
    // removed first, so the target follows one display at a time.
    if (Engine::IsAlive(source) && _subscribedSource.lock() != source)
    {
        Unsubscribe();
        source->OnCurrencyAmountChange().AddListener(
            Vesk::CurrencySystem::View::CurrencyDisplay::AmountChangeEvent::Callback::Bind(
                this, &FirstTimePurchaseDecoratorApplier::HandleCurrencyChange));
        _subscribedSource = source;
    }
}

// Purchases of other offers are ignored. The matching one turns the toggle off and ends the
// copying of amounts, while the purchase listener itself stays until OnDestroy.
void FirstTimePurchaseDecoratorApplier::OnOfferPurchased(OfferPtr offer, PurchaseContextPtr)
{
    if (!offer || !_firstContext || offer->OfferID() != _firstContext->OfferID())
        return;
    if (const auto toggle = m_ToggleableBehaviour.lock(); Engine::IsAlive(toggle))
        toggle->SetState(false);
    Unsubscribe();
}

// Copies each new amount of the source display to the target; the old amount is not needed.
void FirstTimePurchaseDecoratorApplier::HandleCurrencyChange(AmountPtr, AmountPtr newAmount)
{
    if (const auto target = m_TargetPriceDisplay.lock(); Engine::IsAlive(target))
        target->SetAmount(newAmount);
}

// Can be called with nothing subscribed, since the empty pointer then fails the IsAlive check. The
// callback is bound again from the same object and method so that RemoveListener can match it to
// the one added.
void FirstTimePurchaseDecoratorApplier::Unsubscribe()
{
    if (const auto source = _subscribedSource.lock(); Engine::IsAlive(source))
        source->OnCurrencyAmountChange().RemoveListener(
            Vesk::CurrencySystem::View::CurrencyDisplay::AmountChangeEvent::Callback::Bind(
                this, &FirstTimePurchaseDecoratorApplier::HandleCurrencyChange));
    _subscribedSource.reset();
}

// Both listeners call into this object, so they have to be gone before it is. The offer service
// may have been destroyed earlier, in which case there is nothing to remove from it.
void FirstTimePurchaseDecoratorApplier::OnDestroy()
{
    Unsubscribe();
    if (const auto offers = _offers.lock(); Engine::IsAlive(offers))
        offers->OfferPurchased().RemoveListener(
            FirstTimePurchaseCallback::Bind(this, &FirstTimePurchaseDecoratorApplier::OnOfferPurchased));
    AOfferDecoratorWithContextApplier::OnDestroy();
}

} // namespace Cogfront
