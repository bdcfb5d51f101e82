/*
 * Passes the currency amount of a bubble's definition to its currency display, which keeps its
 * previous content when the definition is null.
 */
#include "gameplay/currencies/CurrencyInfoBubbleController.h"

namespace Cogfront
{

void CurrencyInfoBubbleController::SetDefinition(const Engine::Ptr<CurrencyInfoBubbleDefinition>& definition)
{
    AInfoBubbleController::SetDefinition(definition);
    if (definition != nullptr && Engine::IsAlive(m_CurrencyDisplay))
        m_CurrencyDisplay->SetAmount(definition->Data());
}

} // namespace Cogfront
