/*
 * Answers from the registered advert service, and is false without one because the short circuit
 * keeps the null pointer from being used.
 */
#include "adverts/core/HasRemoveAdsCondition.h"

#include "adverts/core/IAds.h"
#include "core/globalmanager/AGame.h"

namespace Vesk::Adverts
{

bool HasRemoveAdsCondition::GetValue()
{
    Engine::Ptr<IAds> ads;
    return Vesk::Core::GlobalManager::AGame::TryGetService<IAds>(ads) && ads->HasRemoveAds();
}

} // namespace Vesk::Adverts
