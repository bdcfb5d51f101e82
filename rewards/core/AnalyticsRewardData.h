#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Vesk::Rewards
{

/// One row per reward part for analytics events.
struct AnalyticsRewardData
{
    std::string AnalyticsId;
    int32_t Amount = 0;

    AnalyticsRewardData() = default;
    AnalyticsRewardData(std::string analyticsId, int32_t amount) : AnalyticsId(std::move(analyticsId)), Amount(amount)
    {
    }

    friend bool operator==(const AnalyticsRewardData&, const AnalyticsRewardData&) = default;
};

} // namespace Vesk::Rewards
