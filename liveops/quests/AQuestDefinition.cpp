/*
 * Decides whether a quest may be offered, asking the authored condition before the script check.
 */
#include "liveops/quests/AQuestDefinition.h"

namespace Vesk::QuestSystem
{

bool AQuestDefinition::EvaluateAvailabilityCondition()
{
    if (_Condition != nullptr && !_Condition->Evaluate())
        return false;
    return EvaluateScriptAvailabilityCondition();
}

} // namespace Vesk::QuestSystem
