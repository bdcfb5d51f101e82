#pragma once

#include "gameplay/grid/ASlotController.h"

namespace Vesk::CurrencySystem
{
template <class T> class ICurrencyAmount;
} // namespace Vesk::CurrencySystem

namespace Vesk::CurrencySystem::View
{
class CurrencyDisplay;
} // namespace Vesk::CurrencySystem::View

namespace Vesk::StateControls::Toggle
{
class AToggleableBehaviour;
} // namespace Vesk::StateControls::Toggle

namespace Cogfront
{

/// A slot of the in-level gear shop: the offered gear and its price.
class ShopSlotController : public ASlotController
{
public:
    using AmountPtr = Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<void>>;

    /// The price of the offer.
    const AmountPtr& Price() const { return _price; }
    /// "_PriceEnabled", "_IsDiscounted", "_CurrencyDisplay" (each optional).
    void SetViews(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> priceEnabled,
                  Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> isDiscounted,
                  Engine::Ptr<Vesk::CurrencySystem::View::CurrencyDisplay> currencyDisplay);

    /// Shows the price (when there is a display), switches the price on and keeps the price.
    void SetPrice(AmountPtr price);
    /// Switches the price off and keeps an empty whole-number amount.
    void ClearPrice();
    /// Sets the discount toggle (when present).
    void SetDiscounted(bool isDiscounted);

private:
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_PriceEnabled;
    Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> m_IsDiscounted;
    Engine::Ptr<Vesk::CurrencySystem::View::CurrencyDisplay> m_CurrencyDisplay;
    AmountPtr _price;
};

} // namespace Cogfront
