#pragma once

#include "utils/conditions/ABoolCondition.h"

namespace Vesk::Skipits
{

/// True when the skip-ticket service is registered and tickets are switched on.
class SkipitsEnabledCondition final : public Conditions::ABoolCondition
{
public:
    bool GetValue() override;
};

} // namespace Vesk::Skipits
