#pragma once

#include "currency/flyin/AWalletChunksWrapper.h"
#include "currency/flyin/WalletBound.h"

namespace Vesk::CurrencyFlyIn
{

/// A fan-out handler on one currency's pocket in a given wallet.
class WalletChunksWrapper : public WalletBound<AWalletChunksWrapper>
{
};

} // namespace Vesk::CurrencyFlyIn
