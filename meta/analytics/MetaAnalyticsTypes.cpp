/*
 * Adds the analytics manager and the engagement tracker to the type registry, each under its full
 * dotted name, with its base type and a factory.
 */
#include "meta/analytics/MetaAnalyticsTypes.h"

#include "meta/analytics/AnalyticsManager.h"
#include "meta/analytics/EngagementTimeTracker.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterMetaAnalyticsTypes(Engine::TypeRegistry& types)
{
    // The interface is listed besides the base because AnalyticsManager inherits IAssetFieldReader
    // directly.
    types
        .Register<Entities::Analytics::Scripts::AnalyticsManager>(
            "Cogfront.Entities.Analytics.Scripts.AnalyticsManager")
        .Base<Vesk::Analytics::BaseAnalyticsManager>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types
        .Register<Entities::Analytics::Scripts::EngagementTimeTracker>(
            "Cogfront.Entities.Analytics.Scripts.EngagementTimeTracker")
        .Base<Vesk::Analytics::EngagementTracking::AEngagementTimeTracker>()
        .Factory();
}

} // namespace Cogfront
