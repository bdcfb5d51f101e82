/*
 * Fills the window that offers a battle pass track with the track's offer, visuals and rewards,
 * and closes it as soon as a track of that pass is unlocked. Preparing the window drops any
 * earlier subscription, fills the displays from the new context and then listens to the new
 * module. Closing and destruction both end the subscription. The module being listened to is
 * remembered apart from the context, because the context may already have changed when the
 * listener has to be removed.
 */
#include "meta/battlepass/BattlePassUnlockWindowController.h"

#include <algorithm>
#include <functional>

#include "liveops/seasons/MultiBattlePassSeasonModule.h"
#include "liveops/seasons/SeasonInstance.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "presentation/visualpresets/VisualPresetDefinedBundle.h"
#include "presentation/visualpresets/VisualSwitcherBundle.h"
#include "purchasing/offers/ABaseOfferDefinitionProvider.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"
#include "rewards/displays/RewardInstanceDisplays.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

using Vesk::Seasonality::BattlePassSeasonModule;
using Vesk::Seasonality::BattlePassTrackDefinition;
using Vesk::Seasonality::MultiBattlePassSeasonModule;

namespace
{
using UnlockTrackSignal = Engine::Signal<Engine::Ptr<BattlePassTrackDefinition>>;

// The track's rewards up to `tier` that are not claimed yet, each currency summed once.
Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>
UnclaimedRewardsUpTo(BattlePassSeasonModule& module, int32_t tier, const BattlePassTrackDefinition* track)
{
    // Currencies repeated across tiers are merged: 50 coins on one tier and 100 on another show as
    // a single reward of 150.
    return Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::FlattenAndSimplifyCurrencies(
        module.GetTierRewardsUpToTier(tier, track, false));
}
} // namespace

// The base class goes first because the helpers called below read Context() rather than the
// argument. A context without a track or module is accepted, and the parts that depend on it are
// then skipped or left empty.
void BattlePassUnlockWindowController::PrepareToOpenWindow(const TrackContext& context)
{
    WindowController::PrepareToOpenWindow(context);
    StopListening();
    const auto& track = context.TackDefinition;
    // The offer display is set only if the track's offer is a provider of the expected type; for
    // any other offer it keeps what it had.
    if (track && Engine::IsAlive(m_OfferDisplay))
        if (const auto provider =
                std::dynamic_pointer_cast<Vesk::UniversalOffers::Definitions::ABaseOfferDefinitionProvider<>>(
                    track->Offer()))
            m_OfferDisplay->SetInstance(provider->GetCurrentBaseOffer());
    // Starts from off because UpdateTogglePurchaseAll returns early in several cases without
    // touching the toggle, which would otherwise keep its state from an earlier opening.
    if (Engine::IsAlive(m_TogglePurchaseAll))
        m_TogglePurchaseAll->SetState(false);
    if (m_VisualSwitchers && track && track->Visual())
        m_VisualSwitchers->ApplyPresets(track->Visual().get());
    SetRewardDisplays(track);
    if (context.Module)
    {
        _listenedModule = context.Module;
        _listenedModule->TrackUnlocked().AddListener(
            UnlockTrackSignal::Callback::Bind(this, &BattlePassUnlockWindowController::OnTrackUnlocked).ToWeak());
    }
    UpdateTogglePurchaseAll();
}

// Turns the toggle on only when this pass belongs to a group and no pass in that group has a
// purchased track. With three passes of which one has a bought track it is off; with none bought
// it is on. Null passes count as not purchased, and without a module, an identifier or a group the
// toggle stays as it was.
void BattlePassUnlockWindowController::UpdateTogglePurchaseAll() const
{
    const auto& module = Context().Module;
    if (!module || !Engine::IsAlive(m_TogglePurchaseAll) || !module->ID())
        return;
    const auto id = module->ID();
    Engine::Ptr<MultiBattlePassSeasonModule> group;
    const std::function<bool(const Engine::Ptr<MultiBattlePassSeasonModule>&)> groupsThisPass =
        [&id](const Engine::Ptr<MultiBattlePassSeasonModule>& candidate) {
            const auto& ids = candidate->BattlePassModules();
            return std::find(ids.begin(), ids.end(), id) != ids.end();
        };
    if (!module->TryGetModule<MultiBattlePassSeasonModule>(group, groupsThisPass) || !group)
        return;
    const auto passes = group->GetBattlePassModules();
    m_TogglePurchaseAll->SetState(std::none_of(passes.begin(), passes.end(),
                                               [](const auto& pass) { return pass && pass->IsAnyTrackPurchased(); }));
}

// Both displays are emptied first, so a missing module or track leaves them blank instead of
// showing the previous track's rewards. The two amounts overlap: at tier 4 of 10, the claimable
// display covers tiers up to 4 and the unlockable one covers tiers up to 10, including those same
// 4.
void BattlePassUnlockWindowController::SetRewardDisplays(const Engine::Ptr<BattlePassTrackDefinition>& track)
{
    if (Engine::IsAlive(m_UnlockableRewardDisplay))
        m_UnlockableRewardDisplay->CleanDisplay();
    if (Engine::IsAlive(m_ClaimableRewardDisplay))
        m_ClaimableRewardDisplay->CleanDisplay();
    const auto& module = Context().Module;
    if (module && track)
    {
        if (Engine::IsAlive(m_UnlockableRewardDisplay))
            m_UnlockableRewardDisplay->SetRewardInstance(
                UnclaimedRewardsUpTo(*module, module->MaxTrackTier(), track.get()));
        if (Engine::IsAlive(m_ClaimableRewardDisplay))
            m_ClaimableRewardDisplay->SetRewardInstance(
                UnclaimedRewardsUpTo(*module, module->CurrentTier(), track.get()));
    }
    // The second pass settles the sizes the first one gave nested layouts.
    if (Engine::IsAlive(m_RewardContainer))
    {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_RewardContainer);
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_RewardContainer);
    }
}

void BattlePassUnlockWindowController::OnWindowClosing()
{
    StopListening();
    WindowController::OnWindowClosing();
}

// Covers a window that is destroyed without having been closed; after a normal close the call
// finds nothing left to remove.
void BattlePassUnlockWindowController::OnDestroy()
{
    StopListening();
    WindowController::OnDestroy();
}

// Can be called repeatedly, since the remembered module is cleared after the first removal. The
// callback is built again from the same object and method, and in the same weak form, as when it
// was added, so that it matches the registered one; a change to either place must be made in both.
void BattlePassUnlockWindowController::StopListening()
{
    if (!_listenedModule)
        return;
    _listenedModule->TrackUnlocked().RemoveListener(
        UnlockTrackSignal::Callback::Bind(this, &BattlePassUnlockWindowController::OnTrackUnlocked).ToWeak());
    _listenedModule = nullptr;
}

void BattlePassUnlockWindowController::OnTrackUnlocked(Engine::Ptr<BattlePassTrackDefinition> track)
{
    // Whichever track unlocked, what the window sells has changed.
    static_cast<void>(track);
    CloseWindow();
}

} // namespace Cogfront
