/*
 * Extends the base load step with a coroutine that waits for the global wallet and then writes the
 * save file if none exists.
 */
#include "gameplay/currencies/CurrencyManager.h"

namespace Cogfront
{

void CurrencyManager::Initialize()
{
    BaseCurrencyManager::Initialize();
    StartCoroutine(CheckWalletAvailability(SharedAs<CurrencyManager>()));
}

// The weak pointer is taken by value, so the coroutine frame keeps its own copy across yields.
Engine::IEnumerator CurrencyManager::CheckWalletAvailability(Engine::Weak<CurrencyManager> manager)
{
    // Held weakly between frames: the routine lives on the manager's own object.
    const auto walletMissing = [&manager] {
        const auto alive = manager.lock();
        return Engine::IsAlive(alive) && alive->GlobalWallet() == nullptr;
    };
    while (walletMissing())
        co_yield nullptr;
    // The loop also ends when the manager is gone, so it must be locked and checked again.
    const auto alive = manager.lock();
    if (!Engine::IsAlive(alive))
        co_return;
    if (const auto& storage = alive->CurrencyDS(); storage != nullptr && !storage->SaveFileExists())
        storage->Save();
}

} // namespace Cogfront
