#pragma once

#include "data/variables/persistent/APersistentVariableDirty.h"
#include "liveops/quests/QuestDataSO.h"

namespace Vesk::QuestSystem::Data
{

/// The persistent variable holding the quest data; a fresh save holds an empty, not yet migrated one.
class QuestsDataVariable final
    : public DataStructures::Variables::PersistentVariables::APersistentVariableDirty<QuestDataSO>
{
protected:
    Engine::Ptr<QuestDataSO> GetDefaultValue() override { return Engine::MakeObject<QuestDataSO>(); }
};

} // namespace Vesk::QuestSystem::Data
