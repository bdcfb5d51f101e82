/*
 * Ties a component to one season: initialization runs the subclass hook, follows the season's
 * state and refreshes, and each state change refreshes again. Termination undoes this in reverse.
 */
#include "liveops/seasons/views/SeasonComponents.h"

namespace Vesk::Seasonality::Views
{

ASeasonComponent::~ASeasonComponent() = default;

void ASeasonComponent::Initialize(const Engine::Ptr<SeasonInstance>& season)
{
    if (_season && _season != season)
        Terminate();
    _season = season;
    // Runs for a null season too, so overrides have to check it. It precedes the refresh, which
    // may use what the hook prepares.
    InitializeSeason();
    if (_season)
        _season->StateChanged().AddListener(Engine::Signal<Engine::Ptr<SeasonInstance>, SeasonState>::Callback::Bind(
                                                this, &ASeasonComponent::OnSeasonStateChanged)
                                                .ToWeak());
    Refresh();
}

void ASeasonComponent::Terminate()
{
    if (_season)
        _season->StateChanged().RemoveListener(Engine::Signal<Engine::Ptr<SeasonInstance>, SeasonState>::Callback::Bind(
                                                   this, &ASeasonComponent::OnSeasonStateChanged)
                                                   .ToWeak());
    // The season is forgotten only after this hook, so overrides can still reach it.
    TerminateSeason();
    _season = nullptr;
}

void ASeasonComponent::OnSeasonStateChanged(Engine::Ptr<SeasonInstance> season, SeasonState state)
{
    static_cast<void>(season);
    static_cast<void>(state);
    Refresh();
}

void ASeasonComponent::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    static_cast<void>(fields);
    static_cast<void>(context);
}

} // namespace Vesk::Seasonality::Views
