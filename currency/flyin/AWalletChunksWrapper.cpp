/*
 * Stands on a pocket as a single handler and passes its animated changes to the listed handlers of
 * the same number type, int or double. Both overrides lead into FanOut, which reports back to the
 * pocket whether anyone took the change. Registration follows show, hide, destruction and auto
 * update, and is dropped before the linked pocket or currency is replaced.
 */
#include "currency/flyin/AWalletChunksWrapper.h"

namespace Vesk::CurrencyFlyIn
{

AWalletChunksWrapper::~AWalletChunksWrapper() = default;

void AWalletChunksWrapper::SetAutoUpdate(bool autoUpdate)
{
    _link.SetAutoUpdateFlag(autoUpdate);
    if (autoUpdate)
        TryRegisterCallbacks();
    else
        UnregisterCallbacks();
}

void AWalletChunksWrapper::LinkCurrencyPocket(PocketPtr pocket)
{
    UnregisterCallbacks();
    _link.SetPocket(std::move(pocket));
    TryRegisterCallbacks();
}

void AWalletChunksWrapper::SetCurrencyDefinition(DefinitionPtr definition)
{
    UnregisterCallbacks();
    _link.SetDefinition(std::move(definition));
    TryRegisterCallbacks();
}

void AWalletChunksWrapper::TryRegisterCallbacks() { _link.TryRegister(IsVisible()); }

void AWalletChunksWrapper::UnregisterCallbacks() { _link.Unregister(); }

// Can be defined in this file because it is private and used by just the two overrides below.
template <class T>
bool AWalletChunksWrapper::FanOut(CurrencySystem::ACurrencyPocket<T>& pocket,
                                  const CurrencySystem::CurrencyAnimatedChange<T>& change)
{
    // A handler that takes the change does not end the loop: with answers false, true, false all
    // three are called and the result is true. An empty list gives false, so the change counts as
    // not handled.
    bool handled = false;
    // By index, read afresh: a handler that changes the list leaves nothing dangling.
    const auto& handlers = HandlersOf<T>();
    for (size_t index = 0; index < handlers.size(); ++index)
        if (handlers[index] != nullptr && handlers[index]->TryHandleCurrencyAnimatedChange(pocket, change))
            handled = true;
    return handled;
}

bool AWalletChunksWrapper::TryHandleCurrencyAnimatedChange(
    CurrencySystem::ACurrencyPocket<int32_t>& pocket, const CurrencySystem::CurrencyAnimatedChange<int32_t>& change)
{
    return FanOut<int32_t>(pocket, change);
}

bool AWalletChunksWrapper::TryHandleCurrencyAnimatedChange(CurrencySystem::ACurrencyPocket<double>& pocket,
                                                           const CurrencySystem::CurrencyAnimatedChange<double>& change)
{
    return FanOut<double>(pocket, change);
}

void AWalletChunksWrapper::OnShow()
{
    AViewBehaviour::OnShow();
    TryRegisterCallbacks();
}

void AWalletChunksWrapper::OnHide()
{
    UnregisterCallbacks();
    AViewBehaviour::OnHide();
}

void AWalletChunksWrapper::OnDestroy()
{
    UnregisterCallbacks();
    AViewBehaviour::OnDestroy();
}

} // namespace Vesk::CurrencyFlyIn
