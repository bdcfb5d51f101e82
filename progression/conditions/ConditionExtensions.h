#pragma once

#include "platform/object/Object.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::Conditions
{

/// Operations on conditions that may be missing.
class ConditionExtensions
{
public:
    /// True when `condition` is none, otherwise its Evaluate.
    static bool TryEvaluate(const Engine::Ptr<ICondition>& condition);
};

} // namespace Vesk::Conditions
