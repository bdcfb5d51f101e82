#pragma once

#include <cstdint>

#include "progression/conditions/AConstComparingCondition.h"
#include "utils/conditions/ABoolCondition.h"

namespace Vesk::RateApp
{

/// Whether the player rated; false (logged) without the rate service, whatever the rule.
class HasRatedAppCondition final : public Conditions::ABoolCondition
{
public:
    bool GetValue() override;
    bool Evaluate() override;
};

/// Compares how often the prompt showed; false (logged) without the rate service.
class NumTimesRateAppShownCondition final : public Conditions::AConstComparingCondition<int32_t>
{
public:
    bool TryGetValue(int32_t& value) override;
};

} // namespace Vesk::RateApp

namespace Cogfront
{

/// Whether the prompt ever showed; false without the rate service.
class RateAppShown final : public Vesk::Conditions::ABoolCondition
{
public:
    bool GetValue() override;
};

} // namespace Cogfront
