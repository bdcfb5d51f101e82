#pragma once

#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "liveops/quests/AQuestDefinition.h"

namespace Vesk::QuestSystem::Data
{

/// The global list of quest definitions: saves refer to a definition by its save id, and an id that no longer
/// resolves reads as an InvalidatedQuestDefinition. Reached as global data.
class QuestDefinitionsTranslator final
    : public Saving::DefinitionTranslation::ADefinitionsTranslator<AQuestDefinition, InvalidatedQuestDefinition,
                                                                   QuestDefinitionsTranslator>
{
public:
    using DefinitionType = AQuestDefinition;
};

} // namespace Vesk::QuestSystem::Data
