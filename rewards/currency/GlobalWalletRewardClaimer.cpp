/*
 * Finds the registered currency manager and takes its global wallet as the claim target. Each call
 * looks the manager up again, so a repeated call follows a manager registered since.
 */
#include "rewards/currency/GlobalWalletRewardClaimer.h"

#include "core/globalmanager/AGame.h"
#include "currency/model/BaseCurrencyManager.h"

namespace Vesk::Rewards::CurrencyRewards
{

void GlobalWalletRewardClaimer::Initialize()
{
    Engine::Ptr<CurrencySystem::ICurrencyManager> manager;
    if (!Core::GlobalManager::AGame::TryGetService<CurrencySystem::ICurrencyManager>(manager))
        return;
    if (auto baseManager = std::dynamic_pointer_cast<CurrencySystem::BaseCurrencyManager>(manager))
        _targetWallet = baseManager->GlobalWallet();
}

} // namespace Vesk::Rewards::CurrencyRewards
