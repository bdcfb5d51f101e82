#pragma once

#include "currency/model/Wallet.h"

namespace Vesk::CurrencySystem::WalletExtensionMethods
{

/// Spends percentage (clamped to 0..1) of every pocket's real value (whole currencies rounded as a float product
/// is), flag Manual. A negative balance is left alone: spending a share of it would add currency.
void ReduceCurrencyByPercentage(Wallet& wallet, float percentage);

} // namespace Vesk::CurrencySystem::WalletExtensionMethods
