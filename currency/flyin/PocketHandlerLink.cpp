/*
 * Puts a view's int or double handler on the pocket of the matching number type, and remembers
 * that pocket weakly, so that Unregister finds it even after SetPocket has stored another.
 */
#include "currency/flyin/PocketHandlerLink.h"

namespace Vesk::CurrencyFlyIn
{

using CurrencySystem::ACurrencyPocket;

bool PocketHandlerLink::TryRegister(bool visible)
{
    if (!_pocket || !_definition || !visible || !_autoUpdate)
        return false;
    // After a change of pocket the old one still has the handler, so it comes off there before the
    // new one gets it.
    if (_registeredOn.lock() != _pocket)
        Unregister();
    if (const auto intPocket = std::dynamic_pointer_cast<ACurrencyPocket<int32_t>>(_pocket))
        intPocket->RegisterCurrencyAnimatedChangeHandler(_intHandler);
    else if (const auto doublePocket = std::dynamic_pointer_cast<ACurrencyPocket<double>>(_pocket))
        doublePocket->RegisterCurrencyAnimatedChangeHandler(_doubleHandler);
    else
        return false;
    _registeredOn = _pocket;
    return true;
}

void PocketHandlerLink::Unregister()
{
    const auto pocket = _registeredOn.lock();
    // Cleared at once, so a second call does nothing. A pocket that has died locks to null and
    // fails both casts.
    _registeredOn.reset();
    if (const auto intPocket = std::dynamic_pointer_cast<ACurrencyPocket<int32_t>>(pocket))
        intPocket->UnregisterCurrencyAnimatedChangeHandler(_intHandler);
    else if (const auto doublePocket = std::dynamic_pointer_cast<ACurrencyPocket<double>>(pocket))
        doublePocket->UnregisterCurrencyAnimatedChangeHandler(_doubleHandler);
}

PocketHandlerLink::PocketPtr PocketHandlerLink::PocketOf(const Engine::Ptr<CurrencySystem::Wallet>& wallet,
                                                         const DefinitionPtr& definition)
{
    return wallet ? wallet->GetCurrencyPocket(definition) : nullptr;
}

} // namespace Vesk::CurrencyFlyIn
