#include "liveops/LiveopsModule.h"

#include "gameplay/GameplayModule.h"
#include "liveops/news/NewsTypes.h"
#include "liveops/quests/QuestTypes.h"
#include "liveops/seasons/SeasonTypes.h"
#include "liveops/seasons/views/SeasonViewTypes.h"
#include "liveops/tutorials/TutorialTypes.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::LiveOps
{

void RegisterLiveopsModule(Engine::TypeRegistry& types, Engine::RebootRegistry& reboots)
{
    Cogfront::RegisterGameplayModule(types, reboots);
    if (types.FindModule("liveops") != nullptr)
        return;
    types.AddModule(Engine::ModuleInfo{
        "liveops",
        "Vesk.LiveOps",
        false,
        {"Engine.Platform", "Vesk.Core", "Vesk.Utils", "Vesk.Data", "Vesk.Presentation", "Vesk.Rewards", "Cogfront"}});
    NewsSystem::RegisterNewsTypes(types);
    QuestSystem::RegisterQuestTypes(types);
    Seasonality::RegisterSeasonTypes(types);
    Seasonality::Views::RegisterSeasonViewTypes(types);
    Tutorials::RegisterTutorialTypes(types);
}

} // namespace Vesk::LiveOps
