#pragma once

#include <cstdint>

#include "data/saving/savetree/APersistentSaveRoot.h"

namespace Cogfront
{

/// The saved talents: only the length of the bought part of the chain ("TalentLevel"); 0 in a new save.
class TalentsSaveDataRoot : public Vesk::Saving::SaveTree::APersistentSaveRoot
{
public:
    int32_t TalentLevel() const { return _talentLevel; }
    /// Stores a changed value and marks the root dirty for the end of the frame.
    void SetTalentLevel(int32_t level);

    static void DescribeJson(Vesk::Serialization::JsonDescription<TalentsSaveDataRoot>& json);

private:
    int32_t _talentLevel = 0;
};

} // namespace Cogfront
