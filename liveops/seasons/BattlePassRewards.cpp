/*
 * Lets a battle pass track be given as a reward and be used as a condition. The definition makes a
 * reward instance naming a pass and a track, and the claimer finds that pass among the active
 * seasons and unlocks the track. The requirement follows the same kind of pass from the other
 * side: it listens to the seasonality manager for season changes and to the current pass module
 * for unlocks, and reports whether its track is unlocked. It holds both through weak pointers, so
 * it keeps neither alive.
 */
#include "liveops/seasons/BattlePassRewards.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "liveops/seasons/BattlePassSeasonModule.h"
#include "liveops/seasons/SeasonalityManager.h"

namespace Vesk::Seasonality
{

using Core::GlobalManager::AGame;

namespace
{
constexpr const char* BATTLE_PASS_CLAIMER_HEADER = "[BattlePassRewardClaimer] ";
}

// Deep and shallow copies are the same here. The copy is built from the pass and the track alone,
// so the claimed flag of this instance is not carried over.
Engine::Ptr<Rewards::Interface::IRewardInstance> BattlePassRewardInstance::GetCopy(bool deepCopy) const
{
    static_cast<void>(deepCopy);
    return Engine::MakeObject<BattlePassRewardInstance>(_battlePassID, _track);
}

// Succeeds even when the pass or the track is not set; a missing track is only turned down later,
// in TryClaim.
bool BattlePassRewardDefinition::TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context)
{
    static_cast<void>(simplify);
    static_cast<void>(context);
    reward = Engine::MakeObject<BattlePassRewardInstance>(m_BattlePassID, m_Track);
    return true;
}

void BattlePassRewardDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARewardPreset::ReadFields(fields, context);
    context.ReadReference(fields, "_BattlePassID", m_BattlePassID);
    context.ReadReference(fields, "_Track", m_Track);
}

// Marks the reward as claimed only at the very end, so each earlier return leaves it unclaimed.
// The result context is left untouched.
bool BattlePassRewardClaimer::TryClaim(const Engine::Ptr<Rewards::Interface::IRewardInstance>& rewardInstance,
                                       Engine::Ptr<Rewards::ClaimResultContext>& resultContext)
{
    static_cast<void>(resultContext);
    Engine::Ptr<BattlePassRewardInstance> reward;
    // A reward of another type is turned down without an error message.
    if (!TryCastToTargetInstance(rewardInstance, reward))
        return false;
    Engine::Ptr<SeasonalityManager> manager;
    if (!AGame::TryGetService(manager))
    {
        VDEBUG_LOG_ERROR(std::string(BATTLE_PASS_CLAIMER_HEADER) + "Seasonality Manager not found");
        return false;
    }
    Engine::Ptr<BattlePassSeasonModule> module;
    if (!manager->TryGetActiveUniqueModule<BattlePassSeasonModule>(reward->BattlePassID().get(), module))
    {
        VDEBUG_LOG_ERROR(std::string(BATTLE_PASS_CLAIMER_HEADER) + "Battle Pass Module not found");
        return false;
    }
    // Must come before the unlock, since the code below dereferences the track for its name.
    if (!reward->Track())
    {
        VDEBUG_LOG_ERROR(std::string(BATTLE_PASS_CLAIMER_HEADER) + "Track couldn't be unlocked: the reward names none");
        return false;
    }
    if (!module->TryUnlockTrack(reward->Track()))
    {
        // A failed unlock can mean that the track is already open or that it could not be opened;
        // only the second fails the claim.
        if (!module->IsTrackUnlocked(reward->Track().get()))
        {
            VDEBUG_LOG_ERROR(std::string(BATTLE_PASS_CLAIMER_HEADER) + "Track couldn't be unlocked");
            return false;
        }
        // Unlocked already (a store purchase delivered again): claimed, so that the purchase completes.
        VDEBUG_LOG_WARNING(std::string(BATTLE_PASS_CLAIMER_HEADER) + "Track couldn't be unlocked: '" +
                           reward->Track()->UniqueID() + "' is unlocked already");
    }
    reward->SetIsClaimed(true);
    return true;
}

void BattlePassUnlockedRequirement::RegisterListeners()
{
    if (_registered)
        return;
    // Set before asking for the service, because the callback does nothing unless the flag is on.
    _registered = true;
    // The callback may wait a long time for the manager. A weak pointer keeps it from holding the
    // requirement alive meanwhile.
    const Engine::Weak<BattlePassUnlockedRequirement> weakSelf = SharedAs<BattlePassUnlockedRequirement>();
    AGame::WhenService<SeasonalityManager>()->Then(
        AGame::ServiceCallback<SeasonalityManager>([weakSelf](Engine::Ptr<SeasonalityManager> manager) {
            // The requirement may have been destroyed or unregistered before the manager arrived.
            if (const auto self = weakSelf.lock(); self && self->_registered)
                self->OnManager(manager);
        }));
}

void BattlePassUnlockedRequirement::OnManager(const Engine::Ptr<SeasonalityManager>& manager)
{
    _seasonalityManager = manager;
    manager->SeasonStateChanged().AddListener(Engine::Signal<Engine::Ptr<SeasonInstance>, SeasonState>::Callback::Bind(
                                                  this, &BattlePassUnlockedRequirement::OnSeasonStateChanged)
                                                  .ToWeak());
    // Seasons may have started before this subscription, so the present state is taken up here
    // instead of waiting for the next change.
    Refresh();
}

void BattlePassUnlockedRequirement::OnSeasonStateChanged(Engine::Ptr<SeasonInstance> season, SeasonState state)
{
    static_cast<void>(season);
    static_cast<void>(state);
    Refresh();
}

void BattlePassUnlockedRequirement::DetachModule()
{
    // The binding has to match the one added in Refresh, weak form included, for the signal to
    // find it.
    if (const auto module = _module.lock())
        module->TrackUnlocked().RemoveListener(Engine::Signal<Engine::Ptr<BattlePassTrackDefinition>>::Callback::Bind(
                                                   this, &BattlePassUnlockedRequirement::OnTrackUnlocked)
                                                   .ToWeak());
    _module.reset();
}

// Runs at every season change, which may bring in another pass or end the current one. Detaching
// first keeps the requirement from listening twice when the module is still the same. The state
// change is announced in every case, even when the value comes out as before.
void BattlePassUnlockedRequirement::Refresh()
{
    DetachModule();
    if (const auto manager = _seasonalityManager.lock())
    {
        Engine::Ptr<BattlePassSeasonModule> module;
        if (manager->TryGetActiveUniqueModule<BattlePassSeasonModule>(m_BattlePassID.get(), module))
        {
            _module = module;
            module->TrackUnlocked().AddListener(Engine::Signal<Engine::Ptr<BattlePassTrackDefinition>>::Callback::Bind(
                                                    this, &BattlePassUnlockedRequirement::OnTrackUnlocked)
                                                    .ToWeak());
        }
    }
    DispatchStateChanged();
}

void BattlePassUnlockedRequirement::OnTrackUnlocked(Engine::Ptr<BattlePassTrackDefinition> track)
{
    // Unlocks of the pass's other tracks do not affect this value.
    if (track == m_BattlePassTrack)
        DispatchStateChanged();
}

// Relies on the module found by the last Refresh and does not search again. It is false before the
// manager arrives, without an active pass, and after unregistering.
bool BattlePassUnlockedRequirement::GetValue()
{
    const auto module = _module.lock();
    if (!_seasonalityManager.lock() || !module)
        return false;
    return module->IsTrackUnlocked(m_BattlePassTrack.get());
}

void BattlePassUnlockedRequirement::UnregisterListeners()
{
    // Cleared first, ahead of the early return, so that a callback still waiting for the manager
    // does nothing when it runs.
    _registered = false;
    const auto manager = _seasonalityManager.lock();
    if (!manager)
        return;
    DetachModule();
    manager->SeasonStateChanged().RemoveListener(
        Engine::Signal<Engine::Ptr<SeasonInstance>, SeasonState>::Callback::Bind(
            this, &BattlePassUnlockedRequirement::OnSeasonStateChanged)
            .ToWeak());
    // Must follow the removals above; from here GetValue returns false until the requirement is
    // registered again.
    _seasonalityManager.reset();
}

void BattlePassUnlockedRequirement::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ABoolRequirement::ReadFields(fields, context);
    context.ReadReference(fields, "_BattlePassID", m_BattlePassID);
    // OnTrackUnlocked compares this by pointer, so it has to resolve to the same track object that
    // the pass announces.
    context.ReadReference(fields, "_BattlePassTrack", m_BattlePassTrack);
}

} // namespace Vesk::Seasonality
