#pragma once

#include "currency/displays/ACurrencyController.h"

namespace Vesk::CurrencySystem::View
{

/// A currency controller bound to the pocket of its currency in the global wallet, found through the currency
/// manager service while the view is shown; hidden, it lets the pocket go.
class GlobalCurrencyController : public ACurrencyController
{
public:
    using ACurrencyController::CurrencyDefinition;

    /// Changes the currency and follows its global pocket.
    void CurrencyDefinition(const Engine::Ptr<ABaseCurrencyDefinition>& definition) override;

protected:
    /// Links the global pocket of the currency (when one is set), then registers and refreshes.
    void OnShow() override;
    /// Unregisters and lets the pocket go.
    void OnHide() override;

private:
    /// The global wallet's pocket of the currency, or none (no currency or no manager yet).
    static Engine::Ptr<ACurrencyPocket<>> GlobalPocket(const Engine::Ptr<ABaseCurrencyDefinition>& definition);
};

} // namespace Vesk::CurrencySystem::View
