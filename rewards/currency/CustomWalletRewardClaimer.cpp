/*
 * Binds a wallet claimer to a custom wallet that the currency manager looks up by ID. The ID comes
 * from the constructor's wallet or from the asset fields, so ReadFields must run before
 * Initialize, which passes the ID to TrySetWallet.
 */
#include "rewards/currency/CustomWalletRewardClaimer.h"

#include "core/globalmanager/AGame.h"
#include "currency/model/ICurrencyManager.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Rewards::CurrencyRewards
{

CustomWalletRewardClaimer::CustomWalletRewardClaimer(Engine::Ptr<CurrencySystem::Wallet> targetWallet,
                                                     bool claimSilently)
    : AWalletRewardClaimer(std::move(targetWallet), claimSilently)
{
    // Reads the member because the parameter has been moved from; the wallet passed in must not be
    // null.
    m_WalletID = _targetWallet->WalletID();
}

void CustomWalletRewardClaimer::Initialize() { TrySetWallet(m_WalletID); }

bool CustomWalletRewardClaimer::TrySetWallet(const std::string& walletID)
{
    // False means the wallet did not change, which covers an already matching wallet as well as a
    // failed lookup.
    if (_targetWallet && _targetWallet->WalletID() == walletID)
        return false;
    Engine::Ptr<CurrencySystem::ICurrencyManager> manager;
    if (!Core::GlobalManager::AGame::TryGetService<CurrencySystem::ICurrencyManager>(manager) || !manager)
        return false;
    Engine::Ptr<CurrencySystem::Wallet> wallet;
    if (!manager->TryGetCustomWallet(walletID, wallet) || !wallet)
        return false;
    _targetWallet = std::move(wallet);
    return true;
}

void CustomWalletRewardClaimer::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AWalletRewardClaimer::ReadFields(fields, context);
    context.Read(fields, "_WalletID", m_WalletID);
}

} // namespace Vesk::Rewards::CurrencyRewards
