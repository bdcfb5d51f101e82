/*
 * Empties the older quest save and binds its four containers to the short JSON keys of the stored
 * file; those keys are the file format, so renaming one would leave its part unread.
 */
#include "liveops/quests/QuestDataSOOld.h"

#include "data/serialization/JsonDescription.h"

namespace Vesk::QuestSystem::Data
{

void QuestDataSOOld::WriteDefaults()
{
    CategoryResetsCount.clear();
    CategorySaveData.clear();
    CurrentQuests.clear();
    QuestArchive.clear();
}

void QuestDataSOOld::DescribeJson(Serialization::JsonDescription<QuestDataSOOld>& json)
{
    json.Member("rsts", &QuestDataSOOld::CategoryResetsCount).Replace();
    json.Member("catData", &QuestDataSOOld::CategorySaveData).Replace();
    json.Member("currQuests", &QuestDataSOOld::CurrentQuests).Replace();
    json.Member("archive", &QuestDataSOOld::QuestArchive).Replace();
}

} // namespace Vesk::QuestSystem::Data
