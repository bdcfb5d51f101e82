#pragma once

#include <memory>
#include <string>
#include <vector>

#include "liveops/seasons/BattlePassPointsMultiplierSeasonModule.h"
#include "liveops/seasons/SeasonalityManager.h"
#include "liveops/seasons/views/SeasonComponents.h"
#include "liveops/seasons/views/SeasonFilters.h"
#include "platform/localization/LocalizeStringEvent.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/Text.h"
#include "presentation/visualpresets/VisualSwitcherBundle.h"
#include "progression/timers/SimpleTimerView.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"
#include "utils/formatting/NumberFormatterDefinition.h"

namespace Vesk::Seasonality::Views
{

/// Hands one season to its components ("_Components", authored inline).
class ASeasonController : public Engine::MonoBehaviour, public Engine::IAssetFieldReader
{
public:
    const std::vector<Engine::Ptr<ASeasonComponent>>& Components() const { return m_Components; }
    void SetComponents(std::vector<Engine::Ptr<ASeasonComponent>> components) { m_Components = std::move(components); }
    const Engine::Ptr<SeasonInstance>& Season() const { return _season; }

    /// Nothing for the season shown already; otherwise terminates every component and initialises each, in order,
    /// with the new season (when there is one).
    void AssignSeason(const Engine::Ptr<SeasonInstance>& season);

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    /// Terminates the components of an assigned season.
    void OnDestroy() override;

private:
    std::vector<Engine::Ptr<ASeasonComponent>> m_Components;
    Engine::Ptr<SeasonInstance> _season;
};

/// A controller of a season given by code.
class SeasonController final : public ASeasonController
{
public:
    void SetSeason(const Engine::Ptr<SeasonInstance>& season) { AssignSeason(season); }
};

/// A controller that shows the first season of the manager in one of the wanted states ("_AvailableStates",
/// InProgress by default) passing its filter, again at every season change; a season once shown stays until
/// another qualifies.
class ResolverSeasonController : public ASeasonController
{
public:
    void SetAvailabilityToggle(Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> toggle)
    {
        _availabilityToggle = std::move(toggle);
    }
    const std::vector<SeasonState>& AvailableStates() const { return m_AvailableStates; }
    void SetAvailableStates(std::vector<SeasonState> states) { m_AvailableStates = std::move(states); }
    void SetSeasonFilter(Engine::Ptr<ISeasonFilter> filter) { m_SeasonFilter = std::move(filter); }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The authored filter's answer; true without one.
    virtual bool SeasonFilter(const SeasonInstance& season) const;

private:
    void Resolve();
    void OnSeasonStateChanged(Engine::Ptr<SeasonInstance> season, SeasonState state);

    Engine::Ptr<StateControls::Toggle::AToggleableBehaviour> _availabilityToggle;
    std::vector<SeasonState> m_AvailableStates{SeasonState::InProgress};
    Engine::Ptr<ISeasonFilter> m_SeasonFilter;
    Engine::Weak<SeasonalityManager> _seasonalityManager;
};

/// Shows the season's state by name.
class StateSeasonComponent final : public ASeasonComponent
{
public:
    void SetState(Engine::Ptr<StateControls::StateChange::AMultiStateBehaviour> state) { _state = std::move(state); }

protected:
    void Refresh() override;

private:
    Engine::Ptr<StateControls::StateChange::AMultiStateBehaviour> _state;
};

/// Points a timer view at the season's timer: the time to its next boundary.
class TimerSeasonComponent final : public ASeasonComponent
{
public:
    void SetTimer(Engine::Ptr<Timer::SimpleTimerView> timer) { _timer = std::move(timer); }

protected:
    void Refresh() override;

private:
    Engine::Ptr<Timer::SimpleTimerView> _timer;
};

/// Shows the title module's title and description.
class TitleSeasonComponent final : public ASeasonModuleComponent<TitleSeasonModule>
{
public:
    void SetTexts(Engine::Ptr<Engine::LocalizeStringEvent> title, Engine::Ptr<Engine::LocalizeStringEvent> description)
    {
        _titleText = std::move(title);
        _descriptionText = std::move(description);
    }

protected:
    void Refresh() override;

private:
    Engine::Ptr<Engine::LocalizeStringEvent> _titleText;
    Engine::Ptr<Engine::LocalizeStringEvent> _descriptionText;
};

/// Applies the season's look.
class VisualPresetSeasonComponent final : public ASeasonModuleComponent<VisualPresetSeasonModule>
{
public:
    void SetSwitcherBundle(std::shared_ptr<VisualPresets::VisualSwitcherBundle> bundle)
    {
        _switcherBundle = std::move(bundle);
    }

protected:
    void Refresh() override;

private:
    std::shared_ptr<VisualPresets::VisualSwitcherBundle> _switcherBundle;
};

/// Only the module toggle of one unique module.
class ToggleUniqueModuleComponent final : public AUniqueSeasonModuleComponent<UniqueSeasonModule>
{
};

/// Shows a points multiplier through its formatter.
class BattlePassPointsMultiplierComponent final
    : public AUniqueSeasonModuleComponent<BattlePassPointsMultiplierSeasonModule>
{
public:
    void SetMultiplierText(Engine::Ptr<Engine::Text> text) { _multiplierText = std::move(text); }
    void SetNumberFormatter(Engine::Ptr<Utils::NumberFormatting::NumberFormatterDefinition> formatter)
    {
        m_NumberFormatter = std::move(formatter);
    }

    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Refresh() override;

private:
    Engine::Ptr<Engine::Text> _multiplierText;
    Engine::Ptr<Utils::NumberFormatting::NumberFormatterDefinition> m_NumberFormatter;
};

} // namespace Vesk::Seasonality::Views
