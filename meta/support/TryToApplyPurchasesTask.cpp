/*
 * Looks up the purchase service when the task is executed and, if there is one, calls its restore
 * without awaiting anything; the cancellation token is ignored.
 */
#include "meta/support/TryToApplyPurchasesTask.h"

#include "core/globalmanager/AGame.h"
#include "purchasing/iap/IPurchasingManager.h"

namespace Cogfront::Entities::TaskQueue
{

Engine::Task<> TryToApplyPurchasesTask::Execute(Engine::CancellationToken cancellationToken)
{
    static_cast<void>(cancellationToken);
    if (Engine::Ptr<Vesk::Purchasing::IPurchasingManager> purchasing;
        Vesk::Core::GlobalManager::AGame::TryGetService(purchasing))
        purchasing->RestoreTransactions();
    co_return;
}

} // namespace Cogfront::Entities::TaskQueue
