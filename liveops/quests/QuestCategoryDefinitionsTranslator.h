#pragma once

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "liveops/quests/AQuestCategoryDefinition.h"
#include "liveops/quests/TimedQuestCategories.h"

namespace Vesk::QuestSystem::Data
{

/// The global list of quest categories: saves refer to a category by its save id, an id that no longer resolves reads
/// as a periodic category placeholder, and the categories are exported to and overridden from JSON by id.
class QuestCategoryDefinitionsTranslator final
    : public Saving::DefinitionTranslation::ADefinitionsTranslator<
          AQuestCategoryDefinition, PeriodicTimedQuestCategoryDefinition, QuestCategoryDefinitionsTranslator>
{
public:
    using DefinitionType = AQuestCategoryDefinition;
};

} // namespace Vesk::QuestSystem::Data
