/*
 * Ties the registration on the linked pocket to the life of the view and to changes of pocket,
 * currency and auto update. Whatever replaces the pocket or currency unregisters first, changes
 * the link and then tries to register again. An incoming change goes to OnCurrencyChanged, and
 * landed shares return through UpdateCurrency to the pocket held by the link.
 */
#include "currency/flyin/AWalletChunksManager.h"

namespace Vesk::CurrencyFlyIn
{

AWalletChunksManager::~AWalletChunksManager() = default;

void AWalletChunksManager::SetAutoUpdate(bool autoUpdate)
{
    // Stored before registering, because registration depends on the flag.
    _link.SetAutoUpdateFlag(autoUpdate);
    if (autoUpdate)
        TryRegisterCallbacks();
    else
        UnregisterCallbacks();
}

void AWalletChunksManager::LinkCurrencyPocket(PocketPtr pocket)
{
    UnregisterCallbacks();
    // Settled before the link is switched: UpdateCurrency adds to whichever pocket is linked, so
    // later the old shares would go to the new pocket. Linking the same pocket again leaves
    // pending shares alone.
    if (pocket != _link.Pocket())
        SettlePendingShares(true);
    _link.SetPocket(std::move(pocket));
    TryRegisterCallbacks();
}

bool AWalletChunksManager::TryHandleCurrencyAnimatedChange(
    CurrencySystem::ACurrencyPocket<int32_t>& pocket, const CurrencySystem::CurrencyAnimatedChange<int32_t>& change)
{
    (void)pocket;
    if (!HasPools())
        return false;
    OnCurrencyChanged(change.Change.CurrentValue, change.Change.ChangeDelta, change.FromPosition, _link.Definition());
    return true;
}

bool AWalletChunksManager::TryHandleCurrencyAnimatedChange(CurrencySystem::ACurrencyPocket<double>& pocket,
                                                           const CurrencySystem::CurrencyAnimatedChange<double>& change)
{
    (void)pocket;
    if (!HasPools())
        return false;
    OnCurrencyChanged(change.Change.CurrentValue, change.Change.ChangeDelta, change.FromPosition, _link.Definition());
    return true;
}

void AWalletChunksManager::SetCurrencyDefinition(DefinitionPtr definition)
{
    UnregisterCallbacks();
    _link.SetDefinition(std::move(definition));
    TryRegisterCallbacks();
}

void AWalletChunksManager::TryRegisterCallbacks() { _link.TryRegister(IsVisible()); }

void AWalletChunksManager::UnregisterCallbacks() { _link.Unregister(); }

void AWalletChunksManager::OnShow()
{
    CurrencyChunksManager::OnShow();
    TryRegisterCallbacks();
}

void AWalletChunksManager::OnHide()
{
    UnregisterCallbacks();
    CurrencyChunksManager::OnHide();
}

void AWalletChunksManager::OnDestroy()
{
    UnregisterCallbacks();
    CurrencyChunksManager::OnDestroy();
}

} // namespace Vesk::CurrencyFlyIn
