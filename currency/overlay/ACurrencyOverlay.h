#pragma once

#include <vector>

#include "currency/model/ABaseCurrencyDefinition.h"
#include "view/views/ParentViewBehaviour.h"

namespace Vesk::CurrencySystem::Overlay
{

/// The overlay of currencies that the game's window frame drives.
class ACurrencyOverlay : public Vesk::View::ParentViewBehaviour
{
public:
    using DefinitionPtr = Engine::Ptr<ABaseCurrencyDefinition>;
    using CurrencyList = std::vector<DefinitionPtr>;

    /// The currencies the shown window needs (none: no window needs any).
    virtual void SetDisplayedCurrencies(const CurrencyList* windowCurrencies) = 0;
    /// A window is coming: withdraws the requests of the currencies it does not need (all without a list).
    virtual void WillRequireCurrencies(const CurrencyList* windowCurrencies) = 0;
    /// Shows that there is not enough of the currency.
    virtual void IndicateNotEnoughCurrency(const DefinitionPtr& currency) = 0;
};

} // namespace Vesk::CurrencySystem::Overlay
