/*
 * Copies the state of the current offer onto whichever toggle, button and price displays are
 * assigned, and ties the purchase button's click to the life of the display. RefreshVisual reads
 * the offer afresh on each call; it runs on show, and the typed display calls it when the offer or
 * the handler's state changes. Awake binds the click and OnDestroy unbinds it.
 */
#include "purchasing/offers/views/AOfferDisplay.h"

#include "core/extensions/TransformExtensions.h"
#include "currency/displays/CurrencyDisplay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "purchasing/offers/views/AdvertDisplay.h"
#include "purchasing/offers/views/ProductPriceDisplay.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Vesk::UniversalOffers::View
{

void AOfferDisplay<>::RefreshVisual()
{
    const OfferPtr offer = BaseOffer();
    const auto toggle = m_AvailableToggle.lock();
    const auto button = m_PurchaseButton.lock();
    // Without an offer only the toggle and the button are switched off; the price displays keep
    // their last contents.
    if (!offer)
    {
        if (Engine::IsAlive(toggle))
            toggle->SetState(false);
        if (Engine::IsAlive(button))
            button->SetInteractable(false);
        return;
    }
    if (const auto visual = m_PriceTypeState.lock(); Engine::IsAlive(visual))
        visual->ApplyState(std::string(PricingTypeName(offer->PricingType())));
    const bool available = offer->IsAvailable();
    if (Engine::IsAlive(toggle))
        toggle->SetState(available);
    if (Engine::IsAlive(button))
        button->SetInteractable(available);
    // Only the display that matches the price type is written; the others are left as they were.
    switch (offer->PricingType())
    {
    case PricingType::VirtualCurrency:
        if (const auto display = m_CurrencyPriceDisplay.lock(); Engine::IsAlive(display))
            display->SetAmount(offer->Price());
        break;
    case PricingType::RealCurrency:
        if (const auto display = m_ProductPriceDisplay.lock(); Engine::IsAlive(display))
            display->SetProduct(offer->ProductID());
        break;
    case PricingType::Advert:
        if (const auto display = m_AdvertPriceDisplay.lock(); Engine::IsAlive(display))
        {
            const auto pricing = offer->PricingData();
            // An offer without pricing data counts as needing one advert.
            display->SetOffer(offer->OfferID(), pricing ? pricing->AdvertCount() : 1);
        }
        break;
    case PricingType::Variable:
        if (const auto text = m_VariablePriceDisplay.lock(); Engine::IsAlive(text))
        {
            const auto pricing = offer->PricingData();
            text->SetText(std::to_string(pricing ? pricing->VariablePrice() : 0));
        }
        break;
    case PricingType::Free:
    case PricingType::Undefined:
        break;
    }
}

void AOfferDisplay<>::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "_LocationID", m_LocationID);
}

void AOfferDisplay<>::Awake()
{
    AViewBehaviour::Awake();
    if (const auto button = m_PurchaseButton.lock())
    {
        button->onClick().AddListener(ClickListener());
        // Remembered separately because SetPurchaseButton can replace m_PurchaseButton later.
        // OnDestroy must unbind the button that was bound here, and a button set after Awake gets
        // no listener.
        _boundButton = button;
    }
}

void AOfferDisplay<>::OnDestroy()
{
    if (const auto button = _boundButton.lock())
        button->onClick().RemoveListener(ClickListener());
    AViewBehaviour::OnDestroy();
}

void AOfferDisplay<>::OnShow()
{
    AViewBehaviour::OnShow();
    RefreshVisual();
}

std::string AOfferDisplay<>::Path() const { return Core::ExtensionMethods::TransformExtensions::GetPath(gameObject()); }

Engine::Signal<>::Callback AOfferDisplay<>::ClickListener()
{
    // Each call builds a new callback, so removal relies on both callbacks naming the same object
    // and method.
    return Engine::Signal<>::Callback::Bind(this, &AOfferDisplay<>::OnPurchaseButtonClicked);
}

} // namespace Vesk::UniversalOffers::View
