#pragma once

#include "currency/flyin/AWalletChunksManager.h"

namespace Vesk::CurrencyFlyIn
{

/// A chunk manager of one currency's pocket in the global wallet (through the currency manager service), linked
/// while shown.
class GlobalCurrencyChunksManager : public AWalletChunksManager
{
public:
    /// Stores the currency and links its pocket of the global wallet.
    void SetCurrencyDefinition(DefinitionPtr definition) override;

protected:
    /// Links the currency's pocket, then shows.
    void OnShow() override;
    /// Unregisters and unlinks; the shares still due are added first.
    void OnHide() override;

private:
    void LinkGlobalPocket();
};

} // namespace Vesk::CurrencyFlyIn
