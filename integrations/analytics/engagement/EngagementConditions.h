#pragma once

#include <cstdint>

#include "data/time/UTimeSpan.h"
#include "platform/time/TimeSpan.h"
#include "progression/conditions/AComparingCondition.h"
#include "progression/conditions/AIntCondition.h"

namespace Vesk::Analytics::EngagementTracking
{

/// Compares the registered tracker's retention days; none registered: false.
class RetentionDaysCondition final : public Conditions::AIntCondition
{
public:
    bool TryGetValue(int32_t& value) override;
};

/// Compares the total engaged time with the authored "_TimeSpan"; no tracker registered: false.
class TotalEngagementTimeCondition final : public Conditions::AComparingCondition<Engine::TimeSpan>
{
public:
    Engine::TimeSpan ActivationValue() override { return _timeSpan.Value(); }
    bool TryGetValue(Engine::TimeSpan& value) override;
    void SetTimeSpan(DataStructures::UTimeSpan timeSpan) { _timeSpan = timeSpan; }
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    DataStructures::UTimeSpan _timeSpan;
};

} // namespace Vesk::Analytics::EngagementTracking
