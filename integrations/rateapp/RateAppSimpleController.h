#pragma once

#include "integrations/rateapp/ARateAppController.h"

namespace Vesk::RateApp
{

/// A rate window without stars: confirm completes without a rating, decline postpones.
class RateAppSimpleController : public ARateAppController
{
public:
    Engine::Signal<> RatingCompleted;
    Engine::Signal<> RatingPostponed;

protected:
    void OnRateClicked() override;
    void OnDeclineClicked() override;
};

} // namespace Vesk::RateApp
