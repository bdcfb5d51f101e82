/*
 * Shows one battle pass as texts, a progress bar, a timer and named widget states. Both SetModule
 * overloads store the pass and end in UpdateData, which redraws from the module and its parent
 * season. While subscribed, the module's points and tier signals lead to the same full redraw.
 * OnShow subscribes to the current pass and OnHide unsubscribes; _listened remembers which pass
 * holds the subscription, because _module can change separately. UpdateData needs the season
 * manager, which Awake and OnShow both try to obtain.
 */
#include "liveops/seasons/views/BattlePassDisplay.h"

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "platform/assets/AssetLoadContext.h"
#include "presentation/visualpresets/VisualPresetDefinedBundle.h"
#include "presentation/visualpresets/VisualPresetDefinition.h"

namespace Vesk::Seasonality::Views
{

using Core::GlobalManager::AGame;

namespace
{
constexpr const char* MANAGER_NOT_FOUND = "SeasonalityManager not found!";
}

std::string ToString(BattlePassDisplayState state)
{
    switch (state)
    {
    case BattlePassDisplayState::InProgress:
        return "InProgress";
    case BattlePassDisplayState::ClaimReward:
        return "ClaimReward";
    case BattlePassDisplayState::NewSeason:
        return "NewSeason";
    case BattlePassDisplayState::Completed:
        return "Completed";
    case BattlePassDisplayState::InBonusBank:
        return "InBonusBank";
    case BattlePassDisplayState::Locked:
        return "Locked";
    }
    return std::to_string(static_cast<int32_t>(state));
}

void BattlePassDisplay::Awake()
{
    View::AViewBehaviour::Awake();
    // The service may arrive after this display is gone, so the callback holds only a weak
    // reference and does nothing when it can't be locked.
    const Engine::Weak<BattlePassDisplay> weakSelf = SharedAs<BattlePassDisplay>();
    AGame::WhenService<SeasonalityManager>()->Then(
        AGame::ServiceCallback<SeasonalityManager>([weakSelf](Engine::Ptr<SeasonalityManager> manager) {
            if (const auto self = weakSelf.lock())
                self->_manager = manager;
        }));
}

void BattlePassDisplay::OnShow()
{
    View::AViewBehaviour::OnShow();
    Engine::Ptr<SeasonalityManager> manager;
    // On failure the manager stored earlier, if there is one, stays in use.
    if (AGame::TryGetService(manager))
        _manager = manager;
    else
        VDEBUG_LOG_ERROR(MANAGER_NOT_FOUND);
    Listen();
    UpdateData();
}

void BattlePassDisplay::OnHide()
{
    StopListening();
    View::AViewBehaviour::OnHide();
}

void BattlePassDisplay::Listen()
{
    // Dropping the old subscription first lets OnShow and SetModule call this repeatedly without
    // one signal triggering several redraws.
    StopListening();
    if (!_module)
        return;
    _listened = _module;
    _listened->ProgressPointsChanged().AddListener(
        Engine::Signal<int32_t, int32_t>::Callback::Bind(this, &BattlePassDisplay::OnProgressPointsChanged).ToWeak());
    _listened->TierLevelUp().AddListener(
        Engine::Signal<int32_t, int32_t>::Callback::Bind(this, &BattlePassDisplay::OnTierLevelUp).ToWeak());
}

void BattlePassDisplay::StopListening()
{
    if (!_listened)
        return;
    // Removal goes to _listened, not _module, which may already be another pass. The callback is
    // built anew, so it must bind the same object and method as in Listen to match the one added
    // there.
    _listened->ProgressPointsChanged().RemoveListener(
        Engine::Signal<int32_t, int32_t>::Callback::Bind(this, &BattlePassDisplay::OnProgressPointsChanged).ToWeak());
    _listened->TierLevelUp().RemoveListener(
        Engine::Signal<int32_t, int32_t>::Callback::Bind(this, &BattlePassDisplay::OnTierLevelUp).ToWeak());
    _listened = nullptr;
}

void BattlePassDisplay::OnProgressPointsChanged(int32_t total, int32_t added)
{
    static_cast<void>(total);
    static_cast<void>(added);
    UpdateData();
}

void BattlePassDisplay::OnTierLevelUp(int32_t tier, int32_t previous)
{
    static_cast<void>(tier);
    static_cast<void>(previous);
    UpdateData();
}

void BattlePassDisplay::SetModule(const Engine::Ptr<SeasonModuleID>& id)
{
    // A null identifier keeps the current pass and its subscription, while an identifier without
    // an active pass clears both and ends in the "Undefined" state.
    if (!id)
        return;
    StopListening();
    Engine::Ptr<BattlePassSeasonModule> module;
    if (const auto manager = _manager.lock())
        manager->TryGetActiveUniqueModule<BattlePassSeasonModule>(id.get(), module);
    _module = module;
    Listen();
    UpdateData();
}

void BattlePassDisplay::SetModule(const Engine::Ptr<BattlePassSeasonModule>& module)
{
    // The subscription stays where it was; the next OnShow moves it to this pass.
    _module = module;
    UpdateData();
}

void BattlePassDisplay::UpdateData()
{
    const auto manager = _manager.lock();
    const auto season = _module ? _module->ParentSeason() : nullptr;
    // Without manager, pass or season only the season state changes. The other widgets keep their
    // last content, so a layout must hide them through "Undefined".
    if (!manager || !_module || !season)
    {
        if (Engine::IsAlive(_seasonState))
            _seasonState->ApplyState(std::string("Undefined"));
        return;
    }
    if (_visualSwitcher)
    {
        // The season's presets go first and the pass's own bundle second, so the pass has the last
        // word where both set the same thing.
        Engine::Ptr<VisualPresetSeasonModule> look;
        if (season->TryGetModule<VisualPresetSeasonModule>(look) && look->Presets())
            _visualSwitcher->ApplyPresets(look->Presets().get());
        if (_module->VisualBundle())
            _visualSwitcher->ApplyPresets(_module->VisualBundle());
    }
    // With 30 of 120 points the text reads "30 / 120" and the slider gets 0.25.
    const int32_t progress = _module->ProgressPoints();
    const int32_t required = _module->RequiredPoints();
    if (Engine::IsAlive(_rewardProgressText))
        _rewardProgressText->SetText(std::to_string(progress) + " / " + std::to_string(required));
    // The top track tier without a bank needs no points: the bar is full, not a division by zero.
    if (Engine::IsAlive(_rewardProgressSlider))
        _rewardProgressSlider->SetValueWithoutNotify(
            required > 0 ? static_cast<float>(progress) / static_cast<float>(required) : 1.0f);
    // The module counts tiers from zero, the player from one: tier 0 is shown as 1.
    if (Engine::IsAlive(_currentTierText))
        _currentTierText->SetText(std::to_string(_module->CurrentTier() + 1));
    if (Engine::IsAlive(_seasonTimer))
        _seasonTimer->SetTimerID(season->TimerID());
    // Must run before GetDisplayState and IsMultiPass below, since both read _multiPassModule.
    season->TryGetModule<MultiBattlePassSeasonModule>(_multiPassModule);
    if (Engine::IsAlive(_seasonState))
        _seasonState->ApplyState(Seasonality::ToString(season->CurrentState()));
    if (Engine::IsAlive(_progressState))
        _progressState->ApplyState(ToString(GetDisplayState()));
    // With no unlocked track the widget keeps its previous state.
    if (const auto highest = _module->GetHighestUnlockedTrack(); highest && Engine::IsAlive(_highestPassUnlockedState))
        _highestPassUnlockedState->ApplyState(std::to_string(highest->Index()));
    if (Engine::IsAlive(_isMultiPassToggle))
        _isMultiPassToggle->SetState(IsMultiPass(), false);
}

BattlePassDisplayState BattlePassDisplay::GetDisplayState() const
{
    // The order of the tests is the priority: a locked pass hides everything else, an unseen one
    // comes before its rewards, and unclaimed rewards come before any tier progress.
    if (!_module)
        return BattlePassDisplayState::InProgress;
    if (!_module->IsBattlePassUnlocked())
        return BattlePassDisplayState::Locked;
    if (!_module->HasSeen())
        return BattlePassDisplayState::NewSeason;
    if (!m_IgnoreClaimState &&
        ((_multiPassModule && _multiPassModule->HasUnclaimedRewards()) || _module->HasUnclaimedRewards()))
        return BattlePassDisplayState::ClaimReward;
    // With 50 track tiers and 51 in total, tier 48 is InProgress, tier 49 InBonusBank and tier 50
    // Completed. When both totals are 50, tier 49 is already Completed, so InBonusBank can't
    // occur. A missing template also counts as Completed.
    const auto& tiers = _module->Template();
    if (!tiers || _module->CurrentTier() >= tiers->TotalTiers() - 1)
        return BattlePassDisplayState::Completed;
    if (_module->CurrentTier() < tiers->TotalTrackTiers() - 1)
        return BattlePassDisplayState::InProgress;
    return BattlePassDisplayState::InBonusBank;
}

void BattlePassDisplay::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    View::AViewBehaviour::ReadFields(fields, context);
    context.Read(fields, "_IgnoreClaimState", m_IgnoreClaimState);
    // Creates the bundle on first need, so the current and the older layout fill the same object,
    // and one set earlier through SetVisualSwitcher is reused.
    const auto bundle = [this] {
        if (!_visualSwitcher)
            _visualSwitcher = std::make_shared<VisualPresets::VisualSwitcherBundle>();
        return _visualSwitcher;
    };
    context.ReadObject(fields, "_VisualSwitcher",
                       [&bundle, &context](const Engine::Json& object) { bundle()->ReadFields(object, context); });
    std::vector<VisualPresets::VisualSwitcherBundle::SwitcherPtr> legacy;
    constexpr std::array<const char*, 4> legacyKeys{"_LocalizedStrings", "_GraphicColors", "_ImageSprites", "_Prefabs"};
    // Key and slot are paired by index, so legacyKeys and _legacySwitchers must keep the same
    // length and order.
    for (size_t i = 0; i < legacyKeys.size(); ++i)
        if (context.ReadPolymorphic(fields, legacyKeys[i], _legacySwitchers[i]) && _legacySwitchers[i])
            legacy.push_back(_legacySwitchers[i]);
    if (!legacy.empty())
        bundle()->TryMigrateSwitchers(legacy);
}

void BattlePassDisplayComponent::Refresh()
{
    RefreshModuleToggle();
    // Without a pass the display isn't touched and keeps what it last showed.
    if (Engine::IsAlive(_display) && Module())
    {
        _display->SetModule(Module());
        _display->UpdateData();
    }
}

} // namespace Vesk::Seasonality::Views
