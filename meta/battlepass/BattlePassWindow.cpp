/*
 * Puts one battle pass on display, follows its signals while the window is open and claims rewards
 * on opening or on a button press. PrepareToOpenWindow looks the pass up and fills the list,
 * OnWindowOpening starts the listening and OnOpened scrolls to the current tier. The pass on
 * display and the pass holding the listeners are kept in separate fields, so the listeners come
 * off the right pass whatever is displayed by then. OnDisplayedPassChanged runs the same steps on
 * a window already open.
 */
#include "meta/battlepass/BattlePassWindow.h"

#include <algorithm>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "liveops/purchasing/BattlePassTrackController.h"
#include "liveops/seasons/SeasonalityManager.h"
#include "liveops/seasons/views/BattlePassScrollerController.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "view/windows/WindowDetail.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::Seasonality::BattlePassClaimMode;
using Vesk::Seasonality::BattlePassSeasonModule;
using Vesk::Seasonality::BattlePassTrackDefinition;
using Vesk::Seasonality::SeasonalityManager;
using Vesk::Seasonality::SeasonModuleID;

namespace
{
using TrackUnlockedSignal = Engine::Signal<Engine::Ptr<BattlePassTrackDefinition>>;
using TierLevelUpSignal = Engine::Signal<int32_t, int32_t>;
using TierRewardClaimedSignal = Engine::Signal<int32_t, Engine::Ptr<BattlePassTrackDefinition>>;
} // namespace

BattlePassWindow::ClaimModeType BattlePassWindow::ClaimMode() const
{
    if (m_OverrideClaimMode.IsToggled())
        return m_OverrideClaimMode.Field();
    return _module ? _module->DefaultClaimMode() : BattlePassClaimMode::Single;
}

void BattlePassWindow::PrepareToOpenWindow(const Engine::Ptr<BattlePassWindowContext>& context)
{
    WindowController::PrepareToOpenWindow(context);
    // The old pass is let go before the check below can throw, so a refused opening keeps neither
    // its listeners nor the pass.
    UnregisterModule();
    _module = nullptr;
    if (!context || !context->BattlePassID() || !context->BattlePassID()->IsValid())
        throw Engine::ArgumentException("Invalid BattlePassID in context.");
    ShowPass(FetchModule(context->BattlePassID()));
}

void BattlePassWindow::OnWindowOpening()
{
    WindowController::OnWindowOpening();
    RegisterModule();
    // The flag stops a second click listener from being added, which would run the handler twice
    // for one press.
    if (Engine::IsAlive(m_ClaimAllButton) && !_claimAllListening)
    {
        m_ClaimAllButton->onClick().AddListener(
            Engine::Signal<>::Callback::Bind(this, &BattlePassWindow::OnClaimAllClicked).ToWeak());
        _claimAllListening = true;
    }
    if (const auto detail = Detail())
        detail->OnOpened().AddListener(
            Engine::Signal<Engine::Ptr<Vesk::View::WindowDetail>>::Callback::Bind(this, &BattlePassWindow::OnOpened)
                .ToWeak());
}

void BattlePassWindow::OnWindowClosed()
{
    UnregisterModule();
    if (_claimAllListening && Engine::IsAlive(m_ClaimAllButton))
        m_ClaimAllButton->onClick().RemoveListener(
            Engine::Signal<>::Callback::Bind(this, &BattlePassWindow::OnClaimAllClicked).ToWeak());
    _claimAllListening = false;
    WindowController::OnWindowClosed();
}

void BattlePassWindow::OnDestroy()
{
    // Covers a window destroyed without being closed; after a close nothing is registered and the
    // call returns at once.
    UnregisterModule();
    WindowController::OnDestroy();
}

// The order matters: listeners leave the old pass before it is replaced, RegisterModule reads the
// _module that ShowPass sets, and the scroll comes last, once the list holds the new pass.
void BattlePassWindow::OnDisplayedPassChanged(const Engine::Ptr<SeasonModuleID>& activePass)
{
    UnregisterModule();
    ShowPass(FetchModule(activePass));
    RefreshScroller();
    RegisterModule();
    ScrollToCurrentTier();
}

BattlePassWindow::ModulePtr BattlePassWindow::FetchModule(const Engine::Ptr<SeasonModuleID>& id) const
{
    Engine::Ptr<SeasonalityManager> manager;
    ModulePtr module;
    // Checked left to right, so the manager is used only once the service is found. Whichever step
    // fails, the caller gets null and shows an empty window.
    if (!id || !AGame::TryGetService(manager) ||
        !manager->TryGetActiveUniqueModule<BattlePassSeasonModule>(id.get(), module) || !module)
    {
        VDEBUG_LOG_ERROR("Could not get Battle Pass Module");
        return nullptr;
    }
    return module;
}

void BattlePassWindow::ShowPass(const ModulePtr& module)
{
    // Assigned first because the button update and ClaimMode both read it.
    _module = module;
    UpdateClaimAllButton();
    if (!Engine::IsAlive(m_ScrollerController))
        return;
    m_ScrollerController->SetClaimMode(ClaimMode());
    // The pass itself rather than its identifier: without one the list empties instead of keeping the last pass.
    m_ScrollerController->SetBattlePass(_module);
}

void BattlePassWindow::UpdateClaimAllButton() const
{
    if (Engine::IsAlive(m_ClaimAllButton))
        m_ClaimAllButton->gameObject()->SetActive(_module &&
                                                  _module->GetNumberOfUnclaimedRewards() >= REWARDS_TO_SHOW_CLAIM_ALL);
}

// Expects that UnregisterModule has run, as PrepareToOpenWindow and OnDisplayedPassChanged see to.
// Registering another pass on top would overwrite _registeredModule and leave the first pass's
// listeners in place.
void BattlePassWindow::RegisterModule()
{
    if (!_module)
        return;
    _registeredModule = _module;
    _module->TrackUnlocked().AddListener(
        TrackUnlockedSignal::Callback::Bind(this, &BattlePassWindow::OnTrackUnlocked).ToWeak());
    _module->TierLevelUp().AddListener(
        TierLevelUpSignal::Callback::Bind(this, &BattlePassWindow::OnTierLevelUp).ToWeak());
    _module->TierRewardClaimed().AddListener(
        TierRewardClaimedSignal::Callback::Bind(this, &BattlePassWindow::OnTierRewardClaimed).ToWeak());
    _module->MarkAsSeen();
    // The listeners are on by now, so signals raised by this claim reach the window and refresh
    // the list.
    if (ClaimMode() == BattlePassClaimMode::UponOpen)
        _module->TryClaimReward(BattlePassClaimMode::UponOpen, -1, nullptr);
    // The index counts skipped views too: if view 0 is gone, view 1 still gets track 1.
    for (size_t index = 0; index < m_TracksControllers.size(); ++index)
        if (Engine::IsAlive(m_TracksControllers[index]))
            m_TracksControllers[index]->SetModuleID(_module, static_cast<int32_t>(index));
}

void BattlePassWindow::UnregisterModule()
{
    if (!_registeredModule)
        return;
    // Callbacks bound anew to the same object and methods stand for those added in RegisterModule,
    // so the two sets must be kept in step.
    _registeredModule->TrackUnlocked().RemoveListener(
        TrackUnlockedSignal::Callback::Bind(this, &BattlePassWindow::OnTrackUnlocked).ToWeak());
    _registeredModule->TierLevelUp().RemoveListener(
        TierLevelUpSignal::Callback::Bind(this, &BattlePassWindow::OnTierLevelUp).ToWeak());
    _registeredModule->TierRewardClaimed().RemoveListener(
        TierRewardClaimedSignal::Callback::Bind(this, &BattlePassWindow::OnTierRewardClaimed).ToWeak());
    _registeredModule = nullptr;
}

void BattlePassWindow::ScrollToCurrentTier() const
{
    // The current tier goes on rising through the bank tiers, so a tier of 6, say, is cut down to
    // the last track tier.
    if (_module && Engine::IsAlive(m_ScrollerController))
        m_ScrollerController->ScrollToTier(std::min(_module->CurrentTier(), _module->MaxTrackTier()));
}

void BattlePassWindow::OnClaimAllClicked()
{
    if (Engine::IsAlive(m_ClaimAllButton))
        m_ClaimAllButton->gameObject()->SetActive(false);
    if (_module && _module->HasUnclaimedRewards())
        _module->TryClaimReward(BattlePassClaimMode::All, -1, nullptr);
}

void BattlePassWindow::OnOpened(Engine::Ptr<Vesk::View::WindowDetail> detail)
{
    static_cast<void>(detail);
    ScrollToCurrentTier();
}

void BattlePassWindow::OnTrackUnlocked(Engine::Ptr<BattlePassTrackDefinition> track)
{
    // The track is ignored, as are the arguments of the next two handlers: the list is refreshed
    // as a whole.
    static_cast<void>(track);
    RefreshScroller();
}

void BattlePassWindow::OnTierLevelUp(int32_t newTier, int32_t previousTier)
{
    static_cast<void>(newTier);
    static_cast<void>(previousTier);
    RefreshScroller();
}

void BattlePassWindow::OnTierRewardClaimed(int32_t tier, Engine::Ptr<BattlePassTrackDefinition> track)
{
    static_cast<void>(tier);
    static_cast<void>(track);
    RefreshScroller();
}

void BattlePassWindow::RefreshScroller() const
{
    if (Engine::IsAlive(m_ScrollerController))
        m_ScrollerController->Refresh();
}

void BattlePassWindow::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The claim mode override is the one field read here; the button, the list and the track views
    // come through setters.
    WindowController::ReadFields(fields, context);
    context.ReadObject(fields, "_OverrideClaimMode", [this, &context](const Engine::Json& toggleable) {
        m_OverrideClaimMode.ReadFields(toggleable, context);
    });
}

} // namespace Cogfront
