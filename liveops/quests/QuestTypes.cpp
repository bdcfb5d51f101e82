#include "liveops/quests/QuestTypes.h"

#include "liveops/quests/AQuestDefinition.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::QuestSystem
{

void RegisterQuestTypes(Engine::TypeRegistry& types)
{
    types.Register<AQuestDefinition>("Vesk.QuestSystem.AQuestDefinition")
        .Base<Saving::DefinitionTranslation::SavedDefinition>()
        .Abstract();
    types.Register<InvalidatedQuestDefinition>("Vesk.QuestSystem.InvalidatedQuestDefinition")
        .Base<AQuestDefinition>()
        .Factory();
}

} // namespace Vesk::QuestSystem
