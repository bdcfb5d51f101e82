#pragma once

#include "currency/flyin/AWalletChunksManager.h"
#include "currency/flyin/WalletBound.h"

namespace Vesk::CurrencyFlyIn
{

/// A chunk manager of one currency's pocket in a given wallet.
class WalletChunksManager : public WalletBound<AWalletChunksManager>
{
};

} // namespace Vesk::CurrencyFlyIn
