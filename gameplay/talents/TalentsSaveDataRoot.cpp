/*
 * Keeps the bought chain length and maps it to the save's JSON, asking for a save when the value
 * changes.
 */
#include "gameplay/talents/TalentsSaveDataRoot.h"

#include "data/saving/dirty/DirtyFlag.h"
#include "data/serialization/JsonDescription.h"

namespace Cogfront
{

void TalentsSaveDataRoot::SetTalentLevel(int32_t level)
{
    if (level == _talentLevel)
        return;
    _talentLevel = level;
    SetDirty(Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
}

void TalentsSaveDataRoot::DescribeJson(Vesk::Serialization::JsonDescription<TalentsSaveDataRoot>& json)
{
    json.Base<APersistentSaveRoot>();
    // Stored saves are read by this key, so it must stay the same for their length to be found.
    json.Member("TalentLevel", &TalentsSaveDataRoot::_talentLevel);
}

} // namespace Cogfront
