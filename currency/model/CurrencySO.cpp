/*
 * Brings the currency save object into a state wallets can be built on, either by resetting it or
 * by repairing what was loaded, and names its JSON members. Sanitize gives each wallet entry a
 * record where one is missing, then hands that record to SanitizeWallet, which prunes the pocket
 * list before it checks the fractional values.
 */
#include "currency/model/CurrencySO.h"

#include <mutex>
#include <unordered_set>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/CurrencyPocketDoubleSO.h"
#include "currency/model/Wallet.h"
#include "data/serialization/JsonSerializer.h"

namespace Vesk::CurrencySystem
{
namespace
{

void SanitizeWallet(BaseWalletData* walletData, const std::string& walletName)
{
    IWalletData::PocketList* records = walletData ? walletData->CurrencyPocketSOs() : nullptr;
    if (records == nullptr)
        return;
    std::unordered_set<std::string> seen;
    // Pruning comes first because the loop below reads through each record pointer without a null
    // check.
    std::erase_if(*records, [&](const Engine::Ptr<ACurrencyPocketSO>& record) {
        if (!record)
        {
            VDEBUG_LOG_ERROR(Core::LogHeader::For<CurrencySO>() + "Dropping an empty record of wallet '" + walletName +
                             "'");
            return true;
        }
        // insert reports false for an ID already seen, so currencies A, B, A leave the first A and
        // B.
        if (!seen.insert(record->CurrencyID()).second)
        {
            VDEBUG_LOG_ERROR(Core::LogHeader::For<CurrencySO>() + "Wallet '" + walletName +
                             "' holds a second record of currency '" + record->CurrencyID() + "' - keeping the first");
            return true;
        }
        return false;
    });
    for (const auto& record : *records)
        if (auto* fractional = dynamic_cast<CurrencyPocketDoubleSO*>(record.get()))
        {
            // Only fractional records are checked, since their three parts can disagree; a
            // whole-number record has a single part.
            DataStructures::Protected::SDouble value;
            if (!fractional->TryGetValue(value))
            {
                VDEBUG_LOG_ERROR(Core::LogHeader::For<CurrencySO>() + "The saved value of '" + record->CurrencyID() +
                                 "' in wallet '" + walletName + "' is damaged - setting it to 0");
                // Rewrites all three parts as a matching set, so the next TryGetValue succeeds.
                fractional->SetValue(0.0);
            }
        }
}
} // namespace

void CurrencySO::CustomWallet::DescribeJson(Serialization::JsonDescription<CustomWallet>& json)
{
    json.Member("WID", &CustomWallet::WalletID);
    json.Member("WData", &CustomWallet::WalletData);
}

void CurrencySO::WriteDefaults()
{
    if (!m_GlobalWalletData)
        m_GlobalWalletData = Engine::MakeObject<BaseWalletData>();
    m_GlobalWalletData->WriteDefaults();
    // Leaves no list at all rather than an empty one.
    m_CustomWallets.reset();
}

void CurrencySO::Sanitize()
{
    // Held for the whole pass, because records are erased and rewritten while a background save
    // could be reading them.
    std::lock_guard lock(SyncRoot());
    if (!m_GlobalWalletData)
        m_GlobalWalletData = Engine::MakeObject<BaseWalletData>();
    SanitizeWallet(m_GlobalWalletData.get(), "global");
    if (m_CustomWallets)
        for (CustomWallet& entry : *m_CustomWallets)
        {
            // An entry saved without data keeps its ID and gets a new record.
            if (!entry.WalletData)
                entry.WalletData = Engine::MakeObject<BaseWalletData>();
            SanitizeWallet(entry.WalletData.get(), entry.WalletID);
        }
}

void CurrencySO::DescribeJson(Serialization::JsonDescription<CurrencySO>& json)
{
    json.Member("GlobalW", &CurrencySO::m_GlobalWalletData);
    json.Member("CustomWs", &CurrencySO::m_CustomWallets).Replace();
}

} // namespace Vesk::CurrencySystem
