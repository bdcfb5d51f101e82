#pragma once

#include "progression/taskqueue/AQueueableTask.h"

namespace Cogfront::Entities::OfferWall
{

/// Shows the offer-wall network's message placement when that network serves the wall; completes at once.
class ShowOfferWallMessageTask : public Vesk::TaskQueue::AQueueableTask
{
public:
    ShowOfferWallMessageTask() = default;
    explicit ShowOfferWallMessageTask(int priority) : AQueueableTask(priority) {}

    Engine::Task<> Execute(Engine::CancellationToken cancellationToken) override;
};

} // namespace Cogfront::Entities::OfferWall
