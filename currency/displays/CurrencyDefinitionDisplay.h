#pragma once

#include "currency/displays/ABaseCurrencyDisplay.h"

namespace Vesk::CurrencySystem::View
{

/// Shows a currency's skin without an amount.
class CurrencyDefinitionDisplay : public ABaseCurrencyDisplay
{
public:
    Engine::Ptr<ABaseCurrencyDefinition> CurrencyDefinition() const override { return currencyDefinition; }
    /// Stores the currency and applies its skin.
    void SetCurrencyDefinition(const Engine::Ptr<ABaseCurrencyDefinition>& definition) override;

protected:
    Engine::Ptr<ABaseCurrencyDefinition> currencyDefinition;
};

} // namespace Vesk::CurrencySystem::View
