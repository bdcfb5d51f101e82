#pragma once

#include <cstdint>

#include "data/saving/savetree/APersistentSaveNode.h"
#include "data/serialization/JsonDescriptionFwd.h"

namespace Cogfront
{

/// The saved progress of one world index.
class WorldSaveData : public Vesk::Saving::SaveTree::APersistentSaveNode
{
public:
    /// How many missions of the world are completed; also the index of the next mission to play ("complMissions").
    int32_t CompletedMissions() const { return _completedMissions; }
    /// Stores the count and marks the node dirty for the end of the frame.
    void SetCompletedMissions(int32_t count);
    /// The missions lost in the world ("lostCount"); kept in the save, counted by nothing yet.
    int32_t LostCount() const { return _lostCount; }
    /// Stores the count and marks the node dirty for the end of the frame.
    void SetLostCount(int32_t count);

    static void DescribeJson(Vesk::Serialization::JsonDescription<WorldSaveData>& json);

private:
    int32_t _lostCount = 0;
    int32_t _completedMissions = 0;
};

} // namespace Cogfront
