#pragma once

#include "currency/flyin/MultiCurrencyChunksManager.h"
#include "currency/model/ICurrencyManager.h"

namespace Vesk::CurrencyFlyIn
{

/// The multi-currency fly-in of the global wallet: each landed share moves the display value of the currency's pocket
/// in the global wallet.
class GlobalMultiCurrencyChunksManager : public MultiCurrencyChunksManager
{
protected:
    /// Finds the currency manager service.
    void Awake() override;
    void UpdateCurrency(int32_t chunkSize, const DefinitionPtr& currencyDefinition) override;
    void UpdateCurrency(double chunkSize, const DefinitionPtr& currencyDefinition) override;

private:
    // The currency manager while it is alive: looked up again when it was missing at creation or has gone since.
    CurrencySystem::ICurrencyManager* CurrencyManager();

    Engine::Ptr<CurrencySystem::ICurrencyManager> _currencyManager;
};

} // namespace Vesk::CurrencyFlyIn
