#pragma once

#include <string>

#include "platform/purchasing/Product.h"
#include "platform/purchasing/PurchasingTypes.h"
#include "platform/signals/Signal.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichTextLabel.h"
#include "purchasing/special_offers/ISpecialOfferRewardPack.h"
#include "view/views/AViewBehaviour.h"

namespace Engine
{
class GameObject;
struct NumberFormatInfo;
} // namespace Engine

namespace Vesk::Timer
{
class TimerView;
} // namespace Vesk::Timer

namespace Vesk::Rewards::Display
{
class ARewardInstanceDisplayController;
} // namespace Vesk::Rewards::Display

namespace Vesk::Purchasing::Display
{
class IAPPurchaseDisplay;
} // namespace Vesk::Purchasing::Display

namespace Vesk::SpecialOffers::Impl::Display
{

/// The special offer panel: the bundle, its countdown, its discount, the price the store asks and the original price
/// the discount was taken from, and the purchase. A click pauses the offer's time until the purchase ends; a bought
/// offer is recorded and `ResultSignal` raised with true. Its parts are scene objects bound by the code that builds
/// it; a missing one is skipped. While shown it follows the purchase results of its purchase display.
class SpecialOfferDisplay : public View::AViewBehaviour
{
public:
    /// Shows `offer` (none: only forgets the current one) and records it as shown.
    virtual void SetOffer(const Engine::Ptr<ISpecialOfferRewardPack>& offer);
    /// The end of a purchase of the panel's product.
    void OnPurchaseResult(Engine::Ptr<Engine::Purchasing::Product> product, bool success,
                          Engine::Purchasing::PurchaseFailureReason reason);

    /// The number format of the first specific culture whose region pays in `isoCurrencyCode` (ignoring case);
    /// false, and the invariant format, when none does or the cultures cannot be read (logged).
    static bool TryGetNumberFormatByCurrencyISOCode(const std::string& isoCurrencyCode,
                                                    Engine::NumberFormatInfo& numberFormat);

    const Engine::Ptr<ISpecialOfferRewardPack>& CurrentOffer() const { return _currentOffer; }

    Engine::Ptr<Rewards::Display::ARewardInstanceDisplayController> RewardInstanceDisplay;
    Engine::Ptr<Timer::TimerView> TimerView;
    Engine::Ptr<Engine::Button> PurchaseButton;
    Engine::Ptr<Purchasing::Display::IAPPurchaseDisplay> _iapPurchaseButton;
    Engine::Ptr<Engine::RichTextLabel> OfferName;
    Engine::Ptr<Engine::GameObject> OriginalPriceGO;
    Engine::Ptr<Engine::RichTextLabel> OriginalPriceDisplay;
    Engine::Ptr<Engine::RichTextLabel> DiscountedPriceDisplay;
    Engine::Ptr<Engine::RichTextLabel> DiscountPercentageDisplay;
    bool IsPurchaseInProgress = false;
    Engine::Signal<bool> ResultSignal;

protected:
    void OnShow() override;
    void OnHide() override;

private:
    void DisplayOffer(const Engine::Ptr<ISpecialOfferRewardPack>& offer);
    void DisplayPrices(const ISpecialOfferRewardPack& offer);
    void OnPurchaseClicked();
    void SetOriginalPriceShown(bool shown) const;

    Engine::Ptr<ISpecialOfferRewardPack> _currentOffer;
};

} // namespace Vesk::SpecialOffers::Impl::Display
