#pragma once

#include <string>

namespace Vesk::Analytics::UniqueID
{

/// An authored definition that analytics events name: its analytics identifier and the name reported with it.
class IAnalyticsIdentifiable
{
public:
    virtual ~IAnalyticsIdentifiable() = default;
    /// The identifier sent with analytics events.
    virtual const std::string& AnalyticsID() const = 0;
    virtual void SetAnalyticsID(std::string analyticsID) = 0;
    /// The name analytics parameters are built from.
    virtual std::string AnalyticsName() const = 0;
};

} // namespace Vesk::Analytics::UniqueID
