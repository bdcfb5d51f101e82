/*
 * Turns the answers of a rate window into signals, with confirm passing through the manager's
 * CompleteRateFlow first.
 */
#include "integrations/rateapp/RateAppSimpleController.h"

#include <memory>

#include "integrations/rateapp/IRateAppManager.h"

namespace Vesk::RateApp
{

void RateAppSimpleController::OnRateClicked()
{
    const auto manager = RateAppManager();
    if (manager == nullptr)
        return;
    // The raw this is used only while the weak pointer shows the controller still exists when the
    // callback runs.
    std::weak_ptr<Engine::Object> weak = shared_from_this();
    manager->CompleteRateFlow(std::nullopt, [weak, this] {
        if (!weak.expired())
            RatingCompleted.Dispatch();
    });
}

void RateAppSimpleController::OnDeclineClicked()
{
    ARateAppController::OnDeclineClicked();
    RatingPostponed.Dispatch();
}

} // namespace Vesk::RateApp
