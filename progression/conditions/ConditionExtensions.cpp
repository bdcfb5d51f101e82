#include "progression/conditions/ConditionExtensions.h"

namespace Vesk::Conditions
{

bool ConditionExtensions::TryEvaluate(const Engine::Ptr<ICondition>& condition)
{
    return !condition || condition->Evaluate();
}

} // namespace Vesk::Conditions
