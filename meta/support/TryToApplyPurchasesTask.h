#pragma once

#include "progression/taskqueue/AQueueableTask.h"

namespace Cogfront::Entities::TaskQueue
{

/// A queued task that asks the purchase service to restore earlier purchases and completes at once: the restore
/// runs on its own and the queue goes on. Nothing without a purchase service.
class TryToApplyPurchasesTask final : public Vesk::TaskQueue::AQueueableTask
{
public:
    Engine::Task<> Execute(Engine::CancellationToken cancellationToken) override;
};

} // namespace Cogfront::Entities::TaskQueue
