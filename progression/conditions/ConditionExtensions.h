#pragma once

#include "platform/object/Object.h"
#include "utils/conditions/ICondition.h"

/// Operations on conditions that may be missing.
namespace Vesk::Conditions::ConditionExtensions
{

/// True when `condition` is none, otherwise its Evaluate.
bool TryEvaluate(const Engine::Ptr<ICondition>& condition);

} // namespace Vesk::Conditions::ConditionExtensions
