/*
 * Switches the reroll display between a free state and a paid state, skipping each view that is
 * not alive. SetFreeReroll and SetCoinCost both write the same free-reroll toggle, so whichever is
 * called last decides the state shown.
 */
#include "gameplay/shop/RerollCostDisplayView.h"

#include <string>

#include "currency/displays/CurrencyDisplay.h"
#include "currency/model/ICurrencyAmount.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

void RerollCostDisplayView::SetViews(Engine::Ptr<Vesk::CurrencySystem::View::CurrencyDisplay> currencyDisplay,
                                     Toggle isFreeRerollToggle, Toggle canRerollBeUsed,
                                     Engine::Ptr<Engine::Text> freeRerollRemainingText)
{
    m_CurrencyDisplay = std::move(currencyDisplay);
    m_IsFreeRerollToggle = std::move(isFreeRerollToggle);
    m_CanRerollBeUsed = std::move(canRerollBeUsed);
    m_FreeRerollRemainingText = std::move(freeRerollRemainingText);
}

void RerollCostDisplayView::SetFreeReroll(int32_t remaining)
{
    // The free state is chosen by the call itself and not by the count, so it is also set with 0
    // remaining.
    if (Engine::IsAlive(m_IsFreeRerollToggle))
        m_IsFreeRerollToggle->SetState(true, false);
    if (Engine::IsAlive(m_FreeRerollRemainingText))
    {
        // The text is updated before its object is shown, and at 0 or below the object is hidden,
        // so "0" does not appear.
        m_FreeRerollRemainingText->SetText(std::to_string(remaining));
        m_FreeRerollRemainingText->gameObject()->SetActive(remaining > 0);
    }
    if (Engine::IsAlive(m_CanRerollBeUsed))
        m_CanRerollBeUsed->SetState(remaining > 0, false);
}

void RerollCostDisplayView::SetCoinCost(const Engine::Ptr<Vesk::CurrencySystem::ICurrencyAmount<void>>& cost)
{
    if (Engine::IsAlive(m_CurrencyDisplay))
        m_CurrencyDisplay->SetAmount(cost);
    if (Engine::IsAlive(m_IsFreeRerollToggle))
        m_IsFreeRerollToggle->SetState(false, false);
}

} // namespace Cogfront
