/*
 * Claims currency rewards into the global wallet through two parallel chains, one with display and
 * one silent, each a multi claimer over a wallet claimer. BuildClaimers fills in whatever is
 * missing, and PrepareClaimers also points the wallet claimers at the current global wallet. The
 * claim calls check for a currency manager, prepare the chains and then hand the reward to the
 * matching multi claimer. The silent path also collects the pending display updates for the
 * caller.
 */
#include "rewards/currency/GlobalCurrencyClaimer.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/ICurrencyManager.h"
#include "platform/assets/AssetLoadContext.h"
#include "rewards/core/MultiRewardClaimer.h"
#include "rewards/currency/GlobalWalletRewardClaimer.h"
#include "rewards/currency/UpdatedCurrencyCollector.h"

namespace Vesk::Rewards::CurrencyRewards
{
namespace
{

// The new claimer is read in full before it replaces the old one; when the callback does not run,
// the claimer stays as it was.
void ReadGlobalWalletClaimer(const Engine::Json& fields, std::string_view key,
                             Engine::Ptr<GlobalWalletRewardClaimer>& claimer, Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, key, [&](const Engine::Json& object) {
        auto read = Engine::MakeObject<GlobalWalletRewardClaimer>();
        read->ReadFields(object, context);
        claimer = std::move(read);
    });
}

} // namespace

// This getter and the three below build what is missing but do not retarget the wallet claimers;
// PrepareClaimers does that.
Engine::Ptr<MultiRewardClaimer> GlobalCurrencyClaimer::RewardClaimer()
{
    BuildClaimers();
    return _rewardClaimer;
}

Engine::Ptr<MultiRewardClaimer> GlobalCurrencyClaimer::SilentRewardClaimer()
{
    BuildClaimers();
    return _silentRewardClaimer;
}

Engine::Ptr<GlobalWalletRewardClaimer> GlobalCurrencyClaimer::GlobalWalletRewardClaimer()
{
    BuildClaimers();
    return _globalWalletRewardClaimer;
}

Engine::Ptr<GlobalWalletRewardClaimer> GlobalCurrencyClaimer::GlobalWalletSilentRewardClaimer()
{
    BuildClaimers();
    return _globalWalletSilentRewardClaimer;
}

void GlobalCurrencyClaimer::Awake()
{
    // The claimers are prepared before the base Awake registers the service, so a caller finds
    // them ready.
    PrepareClaimers();
    AService<IGlobalCurrencyClaimer>::Awake();
}

void GlobalCurrencyClaimer::Initialize(Engine::Ptr<CurrencyRewards::GlobalWalletRewardClaimer> rewardClaimer,
                                       Engine::Ptr<CurrencyRewards::GlobalWalletRewardClaimer> silentRewardClaimer)
{
    _globalWalletRewardClaimer = std::move(rewardClaimer);
    _globalWalletSilentRewardClaimer = std::move(silentRewardClaimer);
    // Each multi claimer is built over the wallet claimer just stored, so the pairs have to be
    // replaced together.
    _rewardClaimer = Engine::MakeObject<MultiRewardClaimer>(
        std::static_pointer_cast<Interface::IRewardClaimer>(_globalWalletRewardClaimer));
    _silentRewardClaimer = Engine::MakeObject<MultiRewardClaimer>(
        std::static_pointer_cast<Interface::IRewardClaimer>(_globalWalletSilentRewardClaimer));
}

bool GlobalCurrencyClaimer::CanBeFullyClaimed(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    PrepareClaimers();
    return _rewardClaimer->IsFullyClaimable(rewardInstance);
}

bool GlobalCurrencyClaimer::TryClaimSilently(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance,
                                             bool claimAllCondition, Engine::Ptr<UpdateList>& updatedCurrencies)
{
    // Cleared first, so that every early return below hands back null.
    updatedCurrencies = nullptr;
    if (!RequireCurrencyManager())
        return false;
    PrepareClaimers();
    // Checked before any grant, which makes a claim-all all or nothing. A reward of a currency and
    // an item is refused here with the flag set; without the flag it goes on to the claim.
    if (claimAllCondition && !_silentRewardClaimer->IsFullyClaimable(rewardInstance))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "ClaimSilentlyCurrencyOnlyReward - unable to claim entire "
                                                      "reward when claimAllCondition was set to true");
        return false;
    }
    // The collector has to exist before the claim, because it gathers the updates while the grants
    // are made. Its list is taken before Dispose ends the collecting.
    const Engine::Ptr<UpdatedCurrencyCollector> collector =
        _globalWalletSilentRewardClaimer->GetNewUpdatedCurrencyCollector();
    const bool claimed = _silentRewardClaimer->TryClaim(rewardInstance);
    updatedCurrencies = collector->UpdatedCurrencies();
    collector->Dispose();
    return claimed;
}

bool GlobalCurrencyClaimer::TryClaim(const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
{
    // The manager is required before preparing, since without one the wallet claimers would get no
    // new target.
    if (!RequireCurrencyManager())
        return false;
    PrepareClaimers();
    return _rewardClaimer->TryClaim(rewardInstance);
}

void GlobalCurrencyClaimer::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ReadGlobalWalletClaimer(fields, "GlobalWalletRewardClaimer", _globalWalletRewardClaimer, context);
    ReadGlobalWalletClaimer(fields, "GlobalWalletSilentRewardClaimer", _globalWalletSilentRewardClaimer, context);
    // Built again over the claimers just read before the next claim.
    _rewardClaimer = nullptr;
    _silentRewardClaimer = nullptr;
}

void GlobalCurrencyClaimer::BuildClaimers()
{
    // Unauthored claimers are made as the claims need them: one with display, one silent.
    bool made = false;
    if (!_globalWalletRewardClaimer)
    {
        _globalWalletRewardClaimer = Engine::MakeObject<CurrencyRewards::GlobalWalletRewardClaimer>();
        made = true;
    }
    if (!_globalWalletSilentRewardClaimer)
    {
        _globalWalletSilentRewardClaimer = Engine::MakeObject<CurrencyRewards::GlobalWalletRewardClaimer>();
        // Set only on a claimer made here; an authored one keeps the flag it was read with.
        _globalWalletSilentRewardClaimer->ClaimSilently = true;
        made = true;
    }
    // A newly made wallet claimer needs a multi claimer over it, and ReadFields clears both multi
    // claimers to force this rebuild. When nothing is missing, the existing objects are kept, so
    // repeated calls are cheap.
    if (made || !_rewardClaimer || !_silentRewardClaimer)
        Initialize(_globalWalletRewardClaimer, _globalWalletSilentRewardClaimer);
}

void GlobalCurrencyClaimer::PrepareClaimers()
{
    BuildClaimers();
    // Repeated on every preparation: a manager registered after Awake is picked up by the next
    // claim.
    _globalWalletRewardClaimer->Initialize();
    _globalWalletSilentRewardClaimer->Initialize();
}

bool GlobalCurrencyClaimer::RequireCurrencyManager() const
{
    if (Core::GlobalManager::AGame::IsServiceRegistered<CurrencySystem::ICurrencyManager>())
        return true;
    VDEBUG_LOG_ERROR(Core::LogHeader::Of(*this) + "ClaimSilentlyCurrencyOnlyReward - ICurrencyManager not found");
    return false;
}

} // namespace Vesk::Rewards::CurrencyRewards
