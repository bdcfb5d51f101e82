/*
 * Keeps a shop offer's price and mirrors it, with the discount state, to optional views. Each view
 * is checked for being alive before use, so the slot works with any of them missing.
 */
#include "gameplay/grid/ShopSlotController.h"

#include "currency/displays/CurrencyDisplay.h"
#include "currency/model/CurrencyAmount.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

void ShopSlotController::SetViews(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> priceEnabled,
                                  Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> isDiscounted,
                                  Engine::Ptr<Vesk::CurrencySystem::View::CurrencyDisplay> currencyDisplay)
{
    m_PriceEnabled = std::move(priceEnabled);
    m_IsDiscounted = std::move(isDiscounted);
    m_CurrencyDisplay = std::move(currencyDisplay);
}

void ShopSlotController::SetPrice(AmountPtr price)
{
    // The display gets the price before the member takes it over by move; after that the parameter
    // is empty.
    if (Engine::IsAlive(m_CurrencyDisplay))
        m_CurrencyDisplay->SetAmount(price);
    if (Engine::IsAlive(m_PriceEnabled))
        m_PriceEnabled->SetState(true, false);
    _price = std::move(price);
}

void ShopSlotController::ClearPrice()
{
    if (Engine::IsAlive(m_PriceEnabled))
        m_PriceEnabled->SetState(false, false);
    // A new amount object replaces the old price, so Price() is not null after clearing.
    _price = Engine::MakeObject<Vesk::CurrencySystem::CurrencyAmountInt>();
}

void ShopSlotController::SetDiscounted(bool isDiscounted)
{
    if (Engine::IsAlive(m_IsDiscounted))
        m_IsDiscounted->SetState(isDiscounted, false);
}

} // namespace Cogfront
