/*
 * Keeps a wallet's list of currency records, creating it on the first add, and merges one such
 * list into another. Adding refuses a second record of the same currency, whereas overriding
 * updates the one already there.
 */
#include "currency/model/BaseWalletData.h"

#include <algorithm>

#include "currency/model/ACurrencyPocketSO.h"
#include "data/serialization/JsonSerializer.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::CurrencySystem
{
namespace
{
IWalletData::PocketList::iterator FindOfCurrency(IWalletData::PocketList& list, const std::string& id)
{
    return std::find_if(list.begin(), list.end(), [&id](const auto& item) { return item && item->CurrencyID() == id; });
}
} // namespace

// The record must not be null, as its id is read at once. A duplicate throws before the list gains
// an entry.
void BaseWalletData::AddCurrencyPocketSO(Engine::Ptr<ACurrencyPocketSO> pocketSO)
{
    if (!m_CurrencyPocketSOs)
        m_CurrencyPocketSOs.emplace();
    if (FindOfCurrency(*m_CurrencyPocketSOs, pocketSO->CurrencyID()) != m_CurrencyPocketSOs->end())
        throw Engine::InvalidDataException("[WalletSO] already contains definition for currency '" +
                                           pocketSO->CurrencyID() + "'");
    m_CurrencyPocketSOs->push_back(std::move(pocketSO));
}

IWalletData::PocketList& BaseWalletData::OverrideCurrencyPockets(PocketList& target,
                                                                 const PocketList& pocketsToOverride)
{
    for (const auto& pocketSO : pocketsToOverride)
    {
        if (!pocketSO)
            continue;
        // A missing currency is appended by pointer, so both lists then share that record and a
        // later change shows in both.
        if (auto found = FindOfCurrency(target, pocketSO->CurrencyID()); found != target.end())
            (*found)->OverrideWith(*pocketSO);
        else
            target.push_back(pocketSO);
    }
    return target;
}

void BaseWalletData::DescribeJson(Serialization::JsonDescription<BaseWalletData>& json)
{
    json.Member("CItms", &BaseWalletData::m_CurrencyPocketSOs).Replace();
}

} // namespace Vesk::CurrencySystem
