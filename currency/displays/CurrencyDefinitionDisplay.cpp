/*
 * Holds the currency itself and repaints on each change; null brings the placeholder texts.
 */
#include "currency/displays/CurrencyDefinitionDisplay.h"

namespace Vesk::CurrencySystem::View
{

void CurrencyDefinitionDisplay::SetCurrencyDefinition(const Engine::Ptr<ABaseCurrencyDefinition>& definition)
{
    currencyDefinition = definition;
    UpdateVisual();
}

} // namespace Vesk::CurrencySystem::View
