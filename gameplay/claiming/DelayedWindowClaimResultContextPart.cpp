/*
 * Queues a prepared claim window when the claim result holding this part is shown. Both ways of
 * showing it end in OpenWindow, which looks up the claimer service at that moment.
 */
#include "gameplay/claiming/DelayedWindowClaimResultContextPart.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "rewards/claiming/IGlobalRewardClaimer.h"

namespace Cogfront
{

bool DelayedWindowClaimResultContextPart::TryMerge(const Engine::Ptr<Vesk::Rewards::AClaimResultContextPart>&)
{
    return false;
}

void DelayedWindowClaimResultContextPart::PerformVisualClaim(const Engine::Ptr<Engine::Transform>&) { OpenWindow(); }

void DelayedWindowClaimResultContextPart::PerformVisualClaim(Engine::Vector3) { OpenWindow(); }

void DelayedWindowClaimResultContextPart::OpenWindow() const
{
    const auto claimer = Vesk::Core::GlobalManager::AGame::Service<Vesk::Rewards::Interface::IGlobalRewardClaimer>();
    if (!claimer)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::Of(*this) + "No global reward claimer - claim window not opened");
        return;
    }
    // This goes straight to the standard window; a ShowSimpleClaimSummary behaviour in the meta
    // data is not consulted here.
    claimer->OpenClaimWindow(_claimWindowContext);
}

} // namespace Cogfront
