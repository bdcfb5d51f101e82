/*
 * Draws one offer on its panel and follows its purchase from click to result. SetOffer leads
 * through DisplayOffer to DisplayPrices, with the offer's ID used to find the store product and
 * its local price. A click marks the purchase as in progress and pauses the offer timer. A failed
 * result lets the timer run on; a successful one goes to the manager first and then to
 * ResultSignal, so that listeners find the manager up to date.
 */
#include "purchasing/special_offers/SpecialOfferDisplay.h"

#include <fmt/format.h>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/localization/CultureInfo.h"
#include "presentation/localization/LocalizedString.h"
#include "platform/scene/GameObject.h"
#include "platform/text/AsciiText.h"
#include "platform/ui/FontAsset.h"
#include "progression/timers/TimerView.h"
#include "purchasing/iap/IAPPurchaseDisplay.h"
#include "purchasing/iap/IPurchasingManager.h"
#include "purchasing/special_offers/ASpecialOffersManager.h"
#include "rewards/displays/RewardInstanceDisplays.h"

namespace Vesk::SpecialOffers::Impl::Display
{

namespace
{
using Core::GlobalManager::AGame;
using Engine::Decimal;

constexpr int FULL_PERCENT = 100;

// Weak: a panel destroyed while shown is skipped rather than called.
Engine::Delegate<void()> PurchaseClickListener(const Engine::Ptr<SpecialOfferDisplay>& display,
                                               void (SpecialOfferDisplay::*method)())
{
    return Engine::Delegate<void()>::BindWeak(display, method);
}

Purchasing::Display::AIAPPurchaseDisplay::PurchaseResultEvent::Callback
SpecialOfferPurchaseResultListener(const Engine::Ptr<SpecialOfferDisplay>& display,
                                   void (SpecialOfferDisplay::*method)(Engine::Ptr<Engine::Purchasing::Product>, bool,
                                                                       Engine::Purchasing::PurchaseFailureReason))
{
    return Purchasing::Display::AIAPPurchaseDisplay::PurchaseResultEvent::Callback::BindWeak(display, method);
}

/// The price before the discount: the price scaled up by the discount, rounded to a whole amount (ties to even),
/// less one cent, never below the price. `percentDiscount` is below 100.
Decimal OriginalPriceOf(const Decimal& price, int percentDiscount)
{
    // At 75 % a price of 4.99 is scaled by 100 / 25 = 4 to 19.96, rounded to 20 and shown as
    // 19.99. The scale need not be exact: 30 % gives 1.428571..., which takes 6.99 to about
    // 9.9857, rounded to 10 and shown as 9.99.
    const Decimal scale = Decimal(FULL_PERCENT, 0) / Decimal(FULL_PERCENT - percentDiscount, 0);
    const Decimal rounded = Decimal::Round(scale * price, 0);
    const Decimal original = rounded - Decimal(1, 2);
    // Rounding down can land below the price: 5.20 at 0 % rounds to 5 and becomes 4.99, so 5.20 is
    // returned instead.
    return original > price ? original : price;
}
} // namespace

void SpecialOfferDisplay::OnShow()
{
    AViewBehaviour::OnShow();
    const auto manager = AGame::Service<ASpecialOffersManager>();
    if (Engine::IsAlive(TimerView) && manager)
        TimerView->SetBaseTimerController(manager->SpecialOfferTimer());
    if (Engine::IsAlive(PurchaseButton))
        PurchaseButton->onClick().AddListener(
            PurchaseClickListener(SharedAs<SpecialOfferDisplay>(), &SpecialOfferDisplay::OnPurchaseClicked));
    if (Engine::IsAlive(_iapPurchaseButton))
        _iapPurchaseButton->OnPurchaseResult().AddListener(SpecialOfferPurchaseResultListener(
            SharedAs<SpecialOfferDisplay>(), &SpecialOfferDisplay::OnPurchaseResult));
}

void SpecialOfferDisplay::OnHide()
{
    AViewBehaviour::OnHide();
    if (Engine::IsAlive(PurchaseButton))
        PurchaseButton->onClick().RemoveListener(
            PurchaseClickListener(SharedAs<SpecialOfferDisplay>(), &SpecialOfferDisplay::OnPurchaseClicked));
    // A null test is enough here, so the listener also comes off a purchase button that is
    // destroyed but still held.
    if (_iapPurchaseButton)
        _iapPurchaseButton->OnPurchaseResult().RemoveListener(SpecialOfferPurchaseResultListener(
            SharedAs<SpecialOfferDisplay>(), &SpecialOfferDisplay::OnPurchaseResult));
}

void SpecialOfferDisplay::SetOffer(const Engine::Ptr<ISpecialOfferRewardPack>& offer)
{
    // Kept for OnPurchaseResult, which hands this pack to the manager. A null offer clears it and
    // leaves the drawn parts as they are.
    _currentOffer = offer;
    IsPurchaseInProgress = false;
    if (!offer)
        return;
    DisplayOffer(offer);
    if (const auto manager = AGame::Service<ASpecialOffersManager>())
        manager->RegisterSpecialOfferShown(offer->OfferID());
}

// `offer` must not be null; SetOffer returns before this call when it is.
void SpecialOfferDisplay::DisplayOffer(const Engine::Ptr<ISpecialOfferRewardPack>& offer)
{
    if (Engine::IsAlive(RewardInstanceDisplay))
        RewardInstanceDisplay->SetRewardInstance(offer->RewardInstance());
    if (Engine::IsAlive(DiscountPercentageDisplay))
        DiscountPercentageDisplay->SetText(fmt::format("-{0}%", offer->PercentDiscount()));
    const auto manager = AGame::Service<ASpecialOffersManager>();
    Engine::Ptr<ISpecialOfferDefinition> definition;
    // The name comes from the definition with the offer's ID, not from the pack. Without a match
    // or a name the text is left untouched.
    if (Engine::IsAlive(OfferName) && manager && manager->TryGetOfferByID(offer->OfferID(), definition) &&
        definition->OfferName())
        OfferName->SetText(definition->OfferName()->GetLocalizedString());
    if (Engine::IsAlive(_iapPurchaseButton))
    {
        _iapPurchaseButton->SetProductID(Purchasing::ProductID(offer->OfferID()));
        _iapPurchaseButton->SetEnabled(true);
    }
    if (Engine::IsAlive(PurchaseButton))
        PurchaseButton->SetInteractable(true);
    DisplayPrices(*offer);
}

void SpecialOfferDisplay::DisplayPrices(const ISpecialOfferRewardPack& offer)
{
    const auto store = AGame::Service<Purchasing::IPurchasingManager>();
    const auto product = store ? store->GetProduct(offer.OfferID()) : nullptr;
    // A missing store service ends here too. The discounted price text is left alone and only the
    // original price is hidden.
    if (!product)
    {
        VDEBUG_LOG_ERROR("Product " + offer.OfferID() + " not found!");
        SetOriginalPriceShown(false);
        return;
    }
    const Decimal price = product->metadata().localizedPrice;
    const std::string& code = product->metadata().isoCurrencyCode;
    Engine::NumberFormatInfo format;
    const bool formatFound = TryGetNumberFormatByCurrencyISOCode(code, format);
    // Asks whether the price font can draw the currency symbol. Without a display or a font there
    // is nothing to rule it out, so it counts as drawn.
    const bool symbolDrawn = !Engine::IsAlive(DiscountedPriceDisplay) || !DiscountedPriceDisplay->font() ||
                             DiscountedPriceDisplay->font()->HasCharacters(format.currencySymbol);
    // Falls back to amount and code, such as "4.99 EUR", when no format was found or the font
    // lacks the symbol. Both prices go through this one function, so they are written alike.
    const auto write = [&](const Decimal& amount) {
        return formatFound && symbolDrawn ? format.FormatCurrency(amount)
                                          : fmt::format("{0} {1}", amount.ToString(), code);
    };
    if (Engine::IsAlive(DiscountedPriceDisplay))
        DiscountedPriceDisplay->SetText(write(price));

    // Must come before OriginalPriceOf: a discount of 100 would divide by zero and 120 would give
    // a negative scale of -5. The price to pay is already written by now.
    if (offer.PercentDiscount() >= FULL_PERCENT)
    {
        // No price was ever that much higher: the definition is wrong, not the store.
        VDEBUG_LOG_ERROR_FORMAT("[SpecialOfferDisplay] Special offer {0} has a discount of {1} %, which leaves no "
                                "original price; it is shown without one",
                                offer.OfferID(), offer.PercentDiscount());
        SetOriginalPriceShown(false);
        return;
    }
    Decimal original;
    try
    {
        original = OriginalPriceOf(price, offer.PercentDiscount());
    }
    catch (const Engine::ArithmeticException& exception)
    {
        // Only the original price is given up; the price to pay stays on the panel.
        VDEBUG_LOG_ERROR_FORMAT("[SpecialOfferDisplay] The price {0} {1} of {2} has no original price: {3}",
                                price.ToString(), code, offer.OfferID(), exception.what());
        SetOriginalPriceShown(false);
        return;
    }
    if (Engine::IsAlive(OriginalPriceDisplay))
        OriginalPriceDisplay->SetText(write(original));
    // Shown only after the new text is set, so the object does not appear with an earlier offer's
    // price.
    SetOriginalPriceShown(true);
}

bool SpecialOfferDisplay::TryGetNumberFormatByCurrencyISOCode(const std::string& isoCurrencyCode,
                                                              Engine::NumberFormatInfo& numberFormat)
{
    // Set before the search so that a false return still leaves a usable format: DisplayPrices
    // reads its currency symbol either way.
    numberFormat = Engine::NumberFormatInfo::InvariantInfo();
    try
    {
        for (const Engine::CultureInfo& culture : Engine::CultureInfo::GetCultures())
        {
            // A neutral culture names a language without a country, and the invariant culture has
            // an empty name; neither belongs to a region with a currency.
            if (culture.IsNeutralCulture() || culture.name.empty())
                continue;
            // The first match wins. Many cultures share a currency such as EUR, so separators and
            // symbol position follow whichever of them is listed first.
            if (Engine::EqualsIgnoringAsciiCase(culture.Region().isoCurrencySymbol, isoCurrencyCode))
            {
                numberFormat = culture.NumberFormat();
                return true;
            }
        }
    }
    catch (const std::exception& exception)
    {
        // An exception ends the whole search and counts as not found, so the price is written with
        // its currency code.
        VDEBUG_LOG_ERROR(std::string("Exception handled: ") + exception.what());
    }
    return false;
}

void SpecialOfferDisplay::OnPurchaseClicked()
{
    // Set before the timer is paused, so it is already up for any state change that follows. While
    // it is set, the shop slot does not redraw when the offer expires.
    IsPurchaseInProgress = true;
    if (const auto manager = AGame::Service<ASpecialOffersManager>())
        manager->PauseTimer();
}

void SpecialOfferDisplay::OnPurchaseResult(Engine::Ptr<Engine::Purchasing::Product> product, bool success,
                                           Engine::Purchasing::PurchaseFailureReason reason)
{
    static_cast<void>(reason);
    // Cleared before the timer or the signal is touched, so the flag no longer holds back the shop
    // slot's refresh.
    IsPurchaseInProgress = false;
    const auto manager = AGame::Service<ASpecialOffersManager>();
    if (!success)
    {
        // The offer stays on the panel for another try, and ResultSignal is not dispatched.
        if (manager)
            manager->ResumeTimer();
        return;
    }
    // Comes before the signal because the shop slot answers it by reading the active offer from
    // the manager.
    if (manager)
        manager->OnSpecialOfferBought(_currentOffer, product);
    ResultSignal.Dispatch(true);
}

void SpecialOfferDisplay::SetOriginalPriceShown(bool shown) const
{
    if (Engine::IsAlive(OriginalPriceGO))
        OriginalPriceGO->SetActive(shown);
}

} // namespace Vesk::SpecialOffers::Impl::Display
