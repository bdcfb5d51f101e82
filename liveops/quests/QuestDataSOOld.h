#pragma once

#include <map>
#include <string>

#include "data/saving/dirty/AJsonSaveObjectDirty.h"
#include "data/serialization/JsonDescriptionFwd.h"
#include "liveops/quests/QuestDataSO.h"

namespace Vesk::QuestSystem::Data
{

/// The quest state as the older storage file kept it; read once, when the quest data takes it over.
class QuestDataSOOld final : public Saving::Dirty::AJsonSaveObjectDirty
{
public:
    std::map<std::string, int32_t> CategoryResetsCount;
    std::map<std::string, Engine::Ptr<AQuestCategorySaveData>> CategorySaveData;
    QuestDataSO::QuestLists CurrentQuests;
    QuestDataSO::QuestLists QuestArchive;

    /// Four empty maps.
    void WriteDefaults() override;

    /// Saved as "rsts", "catData", "currQuests" and "archive".
    static void DescribeJson(Serialization::JsonDescription<QuestDataSOOld>& json);
};

} // namespace Vesk::QuestSystem::Data
