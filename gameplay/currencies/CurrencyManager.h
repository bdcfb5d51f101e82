#pragma once

#include "currency/model/BaseCurrencyManager.h"
#include "platform/scene/Coroutine.h"

namespace Cogfront
{

/// The game's currency manager: the framework's, plus a first-start save. On a first start the balances file is
/// written as soon as the global wallet exists, also when the wallets are loaded in the background.
class CurrencyManager : public Vesk::CurrencySystem::BaseCurrencyManager
{
protected:
    /// The base load step, then the routine that waits for the global wallet on the manager's object.
    void Initialize() override;

private:
    // Waits, one frame at a time, while the global wallet is missing; then saves the storage when it has no file yet.
    static Engine::IEnumerator CheckWalletAvailability(Engine::Weak<CurrencyManager> manager);
};

} // namespace Cogfront
