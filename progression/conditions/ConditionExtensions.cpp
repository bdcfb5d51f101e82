/*
 * Short-circuits on a null pointer, so callers can pass an optional condition unchecked.
 */
#include "progression/conditions/ConditionExtensions.h"

namespace Vesk::Conditions::ConditionExtensions
{

bool TryEvaluate(const Engine::Ptr<ICondition>& condition) { return !condition || condition->Evaluate(); }

} // namespace Vesk::Conditions::ConditionExtensions
