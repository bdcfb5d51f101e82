/*
 * Keeps a set of view components showing one season. A season reaches them through AssignSeason,
 * either handed in by code or found by the resolver's search of the SeasonalityManager. The
 * Refresh methods copy values of that season, or of a module in it, to a widget and leave the
 * widget as it was when the source is absent. The resolver listens to the manager from OnEnable to
 * OnDisable and holds it weakly, so it does not prolong the manager's life.
 */
#include "liveops/seasons/views/SeasonControllers.h"

#include "core/globalmanager/AGame.h"
#include "presentation/localization/LocalizedString.h"
#include "presentation/visualpresets/VisualPresetDefinedBundle.h"

namespace Vesk::Seasonality::Views
{

using Core::GlobalManager::AGame;

// Compares instances, not contents, so the same season given again refreshes nothing. From season
// A to B it runs Terminate, stores B, then runs Initialize with B; from A to null it stops after
// the store. The first season also triggers Terminate, on components this controller has not
// initialised yet.
void ASeasonController::AssignSeason(const Engine::Ptr<SeasonInstance>& season)
{
    if (season == _season)
        return;
    for (const auto& component : m_Components)
        if (component)
            component->Terminate();
    _season = season;
    if (!_season)
        return;
    for (const auto& component : m_Components)
        if (component)
            component->Initialize(_season);
}

// Once null was assigned the components are terminated already, and the check spares them a second
// call.
void ASeasonController::OnDestroy()
{
    if (_season)
        for (const auto& component : m_Components)
            if (component)
                component->Terminate();
    Engine::MonoBehaviour::OnDestroy();
}

void ASeasonController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadPolymorphicList(fields, "_Components", m_Components);
}

void ResolverSeasonController::OnEnable()
{
    ASeasonController::OnEnable();
    Engine::Ptr<SeasonalityManager> manager;
    if (!AGame::TryGetService(manager))
        return;
    _seasonalityManager = manager;
    manager->SeasonStateChanged().AddListener(Engine::Signal<Engine::Ptr<SeasonInstance>, SeasonState>::Callback::Bind(
                                                  this, &ResolverSeasonController::OnSeasonStateChanged)
                                                  .ToWeak());
    // A season that changed state before the listener was added sends no signal here, so the
    // search runs once by hand.
    Resolve();
}

void ResolverSeasonController::OnDisable()
{
    // Removal needs a callback equal to the one added: same object, same method, weak as well.
    if (const auto manager = _seasonalityManager.lock())
        manager->SeasonStateChanged().RemoveListener(
            Engine::Signal<Engine::Ptr<SeasonInstance>, SeasonState>::Callback::Bind(
                this, &ResolverSeasonController::OnSeasonStateChanged)
                .ToWeak());
    _seasonalityManager.reset();
    ASeasonController::OnDisable();
}

bool ResolverSeasonController::SeasonFilter(const SeasonInstance& season) const
{
    return !m_SeasonFilter || m_SeasonFilter->Filter(season);
}

// The season that changed need not be the one to show, so both arguments are dropped and the whole
// search runs again.
void ResolverSeasonController::OnSeasonStateChanged(Engine::Ptr<SeasonInstance> season, SeasonState state)
{
    static_cast<void>(season);
    static_cast<void>(state);
    Resolve();
}

void ResolverSeasonController::Resolve()
{
    const auto manager = _seasonalityManager.lock();
    if (!manager)
        return;
    Engine::Ptr<SeasonInstance> found;
    manager->TryGetSeason(
        [this](const SeasonInstance& season) {
            // The order of the wanted states gives no priority, since each season is tested
            // against the whole list. An empty list matches no season.
            for (const SeasonState state : m_AvailableStates)
                if (season.CurrentState() == state)
                    return SeasonFilter(season);
            return false;
        },
        found);
    // With nothing found the toggle goes off, while the components keep the last season.
    if (Engine::IsAlive(_availabilityToggle))
        _availabilityToggle->SetState(found != nullptr, false);
    if (found)
        AssignSeason(found);
}

void ResolverSeasonController::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ASeasonController::ReadFields(fields, context);
    context.Read(fields, "_AvailableStates", m_AvailableStates);
    context.ReadPolymorphic(fields, "_SeasonFilter", m_SeasonFilter);
}

void StateSeasonComponent::Refresh()
{
    if (Engine::IsAlive(_state) && Season())
        _state->ApplyState(Seasonality::ToString(Season()->CurrentState()));
}

void TimerSeasonComponent::Refresh()
{
    if (Engine::IsAlive(_timer) && Season())
        _timer->SetTimerID(Season()->TimerID());
}

void TitleSeasonComponent::Refresh()
{
    // Stands before the null check so that the toggle also follows a season without the module.
    RefreshModuleToggle();
    const auto& module = Module();
    if (!module)
        return;
    if (Engine::IsAlive(_titleText))
        _titleText->SetStringReference(module->Title());
    if (Engine::IsAlive(_descriptionText))
        _descriptionText->SetStringReference(module->Description());
}

void VisualPresetSeasonComponent::Refresh()
{
    RefreshModuleToggle();
    if (Module() && _switcherBundle && Module()->Presets())
        _switcherBundle->ApplyPresets(Module()->Presets().get());
}

void BattlePassPointsMultiplierComponent::Refresh()
{
    RefreshModuleToggle();
    const auto& module = Module();
    if (!module || !Engine::IsAlive(_multiplierText))
        return;
    // Without a formatter the plain number is written.
    _multiplierText->SetText(m_NumberFormatter ? m_NumberFormatter->FormatValue(module->PointsMultiplier())
                                               : std::to_string(module->PointsMultiplier()));
}

void BattlePassPointsMultiplierComponent::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AUniqueSeasonModuleComponent::ReadFields(fields, context);
    context.ReadReference(fields, "_NumberFormatter", m_NumberFormatter);
}

} // namespace Vesk::Seasonality::Views
