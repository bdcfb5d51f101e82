/*
 * Builds the shared revenue parameters of an advert event and sends them to the analytics service,
 * for both mediation trackers.
 */
#include "integrations/analytics/adtracking/MaxAdEvents.h"

#include <cmath>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "integrations/api/IAnalytics.h"

namespace Vesk::Analytics::ApplovinMax
{

AnalyticsParameters AdRevenueParameters(const Engine::MediationAdInfo& info)
{
    return {AnalyticsParameter("ad_platform", "applovinMax"),
            AnalyticsParameter("ad_source", info.NetworkName),
            AnalyticsParameter("ad_unit_name", info.AdUnitIdentifier),
            AnalyticsParameter("ad_format", info.AdFormat),
            AnalyticsParameter("currency", "USD"),
            AnalyticsParameter("value", info.Revenue)};
}

void LogAdEvent(const std::string& source, const std::string& eventName, const Engine::MediationAdInfo& info)
{
    // Stops NaN and both infinities; zero and negative revenue pass. Clicks and views carry the
    // revenue too, so they are dropped by the same check.
    if (!std::isfinite(info.Revenue))
    {
        VDEBUG_LOG_ERROR("[" + source + "] \"" + eventName + "\" is not logged: the advert's revenue is not a number");
        return;
    }
    AnalyticsParameters parameters = AdRevenueParameters(info);
    // Without a registered service the event is dropped, not kept for later.
    if (Engine::Ptr<IAnalytics> analytics; Core::GlobalManager::AGame::TryGetService(analytics))
        analytics->LogEvent(eventName, parameters, true);
}

} // namespace Vesk::Analytics::ApplovinMax
