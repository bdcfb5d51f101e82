/*
 * Keeps the running set of seasons in step with the saved one. Loading takes the save root from
 * its container, or a fresh one, prunes it, then hands the remaining seasons to the definitions
 * and generators, which may add new ones, before the merged list is written back and its valid,
 * enabled seasons are initialised. Queries read straight from the save data, so before loading
 * they find nothing. The relay added to a season on refresh is taken off again in TerminateAll,
 * which runs on destruction and on a refresh that asks for it.
 */
#include "liveops/seasons/SeasonalityManager.h"

#include <algorithm>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "liveops/seasons/SeasonDefinition.h"
#include "liveops/seasons/SeasonGenerators.h"
#include "liveops/seasons/SeasonTime.h"
#include "progression/timers/ITimerManager.h"
#include "progression/timers/TimerUtils.h"

namespace Vesk::Seasonality
{

using Core::LogHeader;

namespace
{

using SeasonStateCallback = Engine::Signal<Engine::Ptr<SeasonInstance>, SeasonState>::Callback;

} // namespace

SeasonalityManager::SeasonalityManager() = default;
SeasonalityManager::~SeasonalityManager() = default;

// Only stores the values: LoadSeasons reads them, so a call after loading removes nothing by
// itself.
void SeasonalityManager::SetClearOldSeasons(bool clear, Engine::TimeSpan maxAge)
{
    m_ClearOldSeasons = clear;
    m_ClearMaxAge = maxAge;
}

void SeasonalityManager::SetUpdaterSources(Engine::Ptr<SeasonDefinitionTranslator> definitions,
                                           Engine::Ptr<SeasonGeneratorProvider> generators)
{
    _definitions = std::move(definitions);
    _generators = std::move(generators);
}

// The shared empty list lets callers loop without checking for save data, and gives the returned
// reference something lasting to point to.
const SeasonalitySaveData::SeasonList& SeasonalityManager::Seasons() const
{
    static const SeasonalitySaveData::SeasonList none;
    return _saveData ? _saveData->Seasons() : none;
}

std::vector<Engine::Ptr<SeasonInstance>> SeasonalityManager::GetSeasons(const SeasonPredicate& predicate) const
{
    std::vector<Engine::Ptr<SeasonInstance>> result;
    for (const auto& season : Seasons())
        if (season && (!predicate || predicate(*season)))
            result.push_back(season);
    return result;
}

// On a miss the output is set to null, so a pointer the caller held in it before is not kept.
bool SeasonalityManager::TryGetSeason(const SeasonPredicate& predicate, Engine::Ptr<SeasonInstance>& season) const
{
    for (const auto& candidate : Seasons())
        if (candidate && (!predicate || predicate(*candidate)))
        {
            season = candidate;
            return true;
        }
    season = nullptr;
    return false;
}

// Validity is tested first because the definition is dereferenced right after it.
bool SeasonalityManager::SeasonIsQueryable(const SeasonInstance& season)
{
    return season.IsValid() && season.Definition()->Enabled();
}

std::vector<Engine::Ptr<SeasonDefinition>> SeasonalityManager::SeasonDefinitions() const
{
    const auto translator = _definitions ? _definitions : SeasonDefinitionTranslator::Instance();
    return translator ? translator->Definitions() : std::vector<Engine::Ptr<SeasonDefinition>>{};
}

void SeasonalityManager::RefreshSeasons(bool terminateExisting)
{
    if (!_saveData)
        return;
    if (terminateExisting)
        TerminateAll();
    // A copy, so the merge below compares with the list as it stood before any updater ran.
    const SeasonalitySaveData::SeasonList existing = Seasons();
    SeasonInstanceDictionary instances;
    for (const auto& season : existing)
        if (season && season->ID())
            instances.TryAdd(season->ID(), season);

    // One reading of the clock for all updaters, so two of them cannot disagree on whether a
    // moment has passed.
    const Engine::DateTime now = Timer::TimerUtils::UtcNow();
    for (const auto& definition : SeasonDefinitions())
        if (definition)
            definition->UpdateInstances(instances, now);
    const auto generators = _generators ? _generators : SeasonGeneratorProvider::Instance();
    if (generators)
        for (const auto& generator : generators->Definitions())
            if (generator)
                generator->UpdateInstances(instances, now);

    // Every saved season stays (one without an identifier or repeating another's too), then the new ones.
    SeasonalitySaveData::SeasonList seasons;
    for (const auto& season : existing)
        if (season)
            seasons.push_back(season);
    // The dictionary also holds the saved seasons, so those already listed are skipped by pointer.
    // With A and B saved and C newly made, the result is A, B, C rather than A, B, A, B, C.
    for (const auto& season : instances.Values())
        if (std::find(existing.begin(), existing.end(), season) == existing.end())
            seasons.push_back(season);
    _saveData->RefreshSeasons(seasons);

    const auto relay = SeasonStateCallback::Bind(this, &SeasonalityManager::OnSeasonStateChanged).ToWeak();
    for (const auto& season : _saveData->Seasons())
    {
        // Validate comes before the definition is dereferenced. Skipping initialised seasons keeps
        // a repeated refresh from initialising them twice or adding a second relay, which would
        // announce each change twice.
        if (!season || !season->Validate() || !season->Definition()->Enabled() || season->Initialized())
            continue;
        season->Initialize();
        // Added after Initialize, so state changes made during it are not relayed. A season that
        // is already over gets no relay.
        if (season->CurrentState() != SeasonState::Ended)
            season->StateChanged().AddListener(relay);
    }
}

void SeasonalityManager::LoadSeasons()
{
    if (m_SaveDataContainer)
        _saveData = m_SaveDataContainer->GetValue();
    if (!_saveData)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<SeasonalityManager>() +
                         "No '_SaveDataContainer': seasons start fresh and are not saved");
        _saveData = Engine::MakeObject<SeasonalitySaveData>();
    }
    // Balanced by PopReferenceCount in OnDestroy.
    _saveData->PushReferenceCount();
    const Engine::DateTime now = Timer::TimerUtils::UtcNow();
    if (m_ClearOldSeasons)
    {
        const Engine::TimeSpan maxAge = m_ClearMaxAge.Value();
        // An ended season is kept until its end plus the maximum age has passed. With an end on 11
        // January and seven days, it is still kept at that same time on 18 January and dropped
        // after it.
        _saveData->RemoveSeasons([now, maxAge](const SeasonInstance& season) {
            return season.CurrentState() == SeasonState::Ended &&
                   SeasonTime::AddClamped(season.EndDate(), maxAge) < now;
        });
    }
    const auto& forced = m_ForceRemoveSeasonWithIDs;
    // Listed identifiers remove upcoming seasons only; one that has started stays in the save.
    // This runs before the refresh, so the updaters are not handed the removed seasons.
    _saveData->RemoveSeasons([&forced](const SeasonInstance& season) {
        return season.CurrentState() == SeasonState::Upcoming &&
               std::any_of(forced.begin(), forced.end(), [&season](const Engine::Ptr<SeasonIdentifier>& id) {
                   return SeasonIdentifierEqual{}(id, season.ID());
               });
    });
    RefreshSeasons(false);
}

Engine::Task<> SeasonalityManager::LoadRoutine(Loader::LoadProgressCallback progress)
{
    LoadSeasons();
    if (progress)
        progress(1.0f);
    co_return;
}

void SeasonalityManager::PopulateDependencies(DependencySet& dependencies)
{
    ALoadableServiceManager::PopulateDependencies(dependencies);
    dependencies.insert(typeid(Timer::ITimerManager));
    // Disabled definitions are asked as well, while generators are not.
    for (const auto& definition : SeasonDefinitions())
        if (definition)
            definition->PopulateDependencies(dependencies);
}

void SeasonalityManager::TerminateAll()
{
    const auto relay = SeasonStateCallback::Bind(this, &SeasonalityManager::OnSeasonStateChanged).ToWeak();
    for (const auto& season : Seasons())
        if (season)
        {
            // The relay goes first, so the state changes caused by Terminate do not reach
            // listeners of this manager. It must be bound as in RefreshSeasons to match the one
            // added there.
            season->StateChanged().RemoveListener(relay);
            season->Terminate();
        }
}

void SeasonalityManager::OnSeasonStateChanged(Engine::Ptr<SeasonInstance> season, SeasonState state)
{
    _seasonStateChanged.Dispatch(std::move(season), state);
}

void SeasonalityManager::OnDestroy()
{
    ALoadableServiceManager::OnDestroy();
    TerminateAll();
    // The held save data links back to its variable; released here so the two do not keep each other.
    if (_saveData)
        _saveData->PopReferenceCount();
}

void SeasonalityManager::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "_ClearOldSeasons", m_ClearOldSeasons);
    context.ReadObject(fields, "_ClearMaxAge",
                       [this, &context](const Engine::Json& span) { m_ClearMaxAge.ReadFields(span, context); });
    context.ReadReference(fields, "_SaveDataContainer", m_SaveDataContainer);
    // Gathered apart and moved in only when the array was read, so otherwise the list set earlier
    // stays.
    std::vector<Engine::Ptr<SeasonIdentifier>> ids;
    if (context.ReadArray(fields, "_ForceRemoveSeasonWithIDs", [&ids, &context](const Engine::Json& element, int) {
            std::string id;
            context.Read(element, "_ID", id);
            int64_t index = -1;
            // The presence of "_Index" picks the identifier type, so an explicit index of -1 still
            // makes an indexed one.
            if (context.Read(element, "_Index", index))
                ids.push_back(Engine::MakeObject<IndexedSeasonIdentifier>(id, index));
            else
                ids.push_back(Engine::MakeObject<SeasonIdentifier>(id));
        }))
        m_ForceRemoveSeasonWithIDs = std::move(ids);
}

} // namespace Vesk::Seasonality
