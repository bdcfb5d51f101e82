#pragma once

#include <vector>

#include "platform/object/Object.h"

namespace Vesk::CurrencySystem
{

class ACurrencyPocketSO;

/// The saved record of a wallet: the records of its pockets.
class IWalletData
{
public:
    using PocketList = std::vector<Engine::Ptr<ACurrencyPocketSO>>;

    virtual ~IWalletData() = default;
    /// The records, or none when no pocket was ever saved.
    virtual PocketList* CurrencyPocketSOs() = 0;
    /// Appends a record (creating the list); InvalidDataException when one of that currency is listed already.
    virtual void AddCurrencyPocketSO(Engine::Ptr<ACurrencyPocketSO> pocketSO) = 0;
};

} // namespace Vesk::CurrencySystem
