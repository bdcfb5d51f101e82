#pragma once

#include "currency/flyin/CurrencyChunksManager.h"
#include "currency/flyin/PocketHandlerLink.h"

namespace Vesk::CurrencyFlyIn
{

/// A chunk manager bound to one pocket: while shown (and auto update is on) it takes the pocket's animated changes
/// and adds each landed share to the pocket's display value. Without pools it declines, so the change is applied at
/// once instead of being reported handled and never shown.
class AWalletChunksManager : public CurrencyChunksManager,
                             public CurrencySystem::ICurrencyAnimatedChangeHandler<int32_t>,
                             public CurrencySystem::ICurrencyAnimatedChangeHandler<double>
{
public:
    using PocketPtr = PocketHandlerLink::PocketPtr;

    ~AWalletChunksManager() override;

    bool AutoUpdate() const { return _link.AutoUpdate(); }
    /// On: registers when it can; off: unregisters.
    void SetAutoUpdate(bool autoUpdate);
    /// The linked pocket.
    const PocketPtr& CurrencyPocket() const { return _link.Pocket(); }
    /// The currency.
    const DefinitionPtr& CurrencyDefinition() const { return _link.Definition(); }
    /// Unregisters, stores the pocket and registers again. The shares still due to the old pocket are added to it
    /// first.
    void LinkCurrencyPocket(PocketPtr pocket);

    bool TryHandleCurrencyAnimatedChange(CurrencySystem::ACurrencyPocket<int32_t>& pocket,
                                         const CurrencySystem::CurrencyAnimatedChange<int32_t>& change) override;
    bool TryHandleCurrencyAnimatedChange(CurrencySystem::ACurrencyPocket<double>& pocket,
                                         const CurrencySystem::CurrencyAnimatedChange<double>& change) override;
    /// Unregisters, stores the currency and registers again (the pocket is not looked up again).
    virtual void SetCurrencyDefinition(DefinitionPtr definition);
    /// Registers on the pocket with a pocket, a currency, a visible view and auto update.
    virtual void TryRegisterCallbacks();
    /// Takes the handler off the pocket.
    virtual void UnregisterCallbacks();

protected:
    AWalletChunksManager() : _link(this, this) {}

    void UpdateCurrency(int32_t chunkSize) override { _link.AddDisplayValue<int32_t>(chunkSize); }
    void UpdateCurrency(double chunkSize) override { _link.AddDisplayValue<double>(chunkSize); }

    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    PocketHandlerLink _link;
};

} // namespace Vesk::CurrencyFlyIn
