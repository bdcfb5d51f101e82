#pragma once

#include <string>

#include "integrations/api/AnalyticsParameter.h"
#include "platform/adnetworks/MediationSdk.h"

namespace Vesk::Analytics::ApplovinMax
{

/// The advert-revenue parameters of one advert: platform, network, ad unit, format, currency and the revenue in US
/// dollars.
AnalyticsParameters AdRevenueParameters(const Engine::MediationAdInfo& info);

/// Logs `eventName` with the advert's revenue parameters and the context, when analytics is registered; a revenue
/// that is not a number is logged as an error under `source` and dropped.
void LogAdEvent(const std::string& source, const std::string& eventName, const Engine::MediationAdInfo& info);

} // namespace Vesk::Analytics::ApplovinMax
