/*
 * Asks the service afresh on each call and ignores the ticket balance, so it can be true with no
 * ticket left.
 */
#include "purchasing/skip_tickets/SkipitsEnabledCondition.h"

#include "core/globalmanager/AGame.h"
#include "purchasing/skip_tickets/SkipitsManager.h"

namespace Vesk::Skipits
{

bool SkipitsEnabledCondition::GetValue()
{
    Engine::Ptr<SkipitsManager> skipits;
    return Core::GlobalManager::AGame::TryGetService(skipits) && skipits->SkipitsEnabled();
}

} // namespace Vesk::Skipits
