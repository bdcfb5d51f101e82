/*
 * Holds one world's completed and lost mission counts; each setter stores its value unchecked and
 * marks the node dirty, so the change reaches the save.
 */
#include "gameplay/worlds/WorldSaveData.h"

#include "data/saving/dirty/DirtyFlag.h"
#include "data/serialization/JsonDescription.h"

namespace Cogfront
{

void WorldSaveData::SetCompletedMissions(int32_t count)
{
    _completedMissions = count;
    SetDirty(Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
}

void WorldSaveData::SetLostCount(int32_t count)
{
    _lostCount = count;
    SetDirty(Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
}

void WorldSaveData::DescribeJson(Vesk::Serialization::JsonDescription<WorldSaveData>& json)
{
    json.Base<APersistentSaveNode>();
    // Existing saves use these keys, so they must outlive any renaming of the fields.
    json.Member("lostCount", &WorldSaveData::_lostCount);
    json.Member("complMissions", &WorldSaveData::_completedMissions);
}

} // namespace Cogfront
