#pragma once

#include "integrations/attribution/AAppsFlyerComponent.h"

namespace Vesk::Purchasing::AppsflyerPurchaseTracking
{

/// The purchase connector of the AppsFlyer integration; it has nothing to connect while that SDK is not started.
class AppsflyerIAPConnector : public External::AppsFlyer::AAppsFlyerComponent
{
public:
    /// Completes at once.
    Engine::Task<> Initialize() override { return Engine::Task<>::CompletedTask(); }
};

} // namespace Vesk::Purchasing::AppsflyerPurchaseTracking
