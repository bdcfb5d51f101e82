#pragma once

#include <functional>
#include <vector>

#include "core/loader/ALoadableServiceManager.h"
#include "data/time/UTimeSpan.h"
#include "liveops/seasons/SeasonInstance.h"
#include "liveops/seasons/SeasonModules.h"
#include "liveops/seasons/SeasonalitySaveData.h"
#include "platform/assets/AssetLoadContext.h"

namespace Vesk::Seasonality
{

class SeasonDefinitionTranslator;
class SeasonGeneratorProvider;

/// Owns the season instances: at load it drops stale ones, lets definitions and generators make the due ones and
/// initialises them; relays their state changes.
class SeasonalityManager : public Loader::ALoadableServiceManager<SeasonalityManager>, public Engine::IAssetFieldReader
{
public:
    using SeasonPredicate = std::function<bool(const SeasonInstance&)>;

    SeasonalityManager();
    ~SeasonalityManager() override;

    void SetClearOldSeasons(bool clear, Engine::TimeSpan maxAge);
    void SetSaveDataContainer(Engine::Ptr<SeasonalitySaveDataContainer> container)
    {
        m_SaveDataContainer = std::move(container);
    }
    void SetForceRemoveSeasonWithIDs(std::vector<Engine::Ptr<SeasonIdentifier>> ids)
    {
        m_ForceRemoveSeasonWithIDs = std::move(ids);
    }
    /// The updaters' lists; global data's translator and provider unless set.
    void SetUpdaterSources(Engine::Ptr<SeasonDefinitionTranslator> definitions,
                           Engine::Ptr<SeasonGeneratorProvider> generators);

    /// The seasons passing the predicate (all without one), in list order.
    std::vector<Engine::Ptr<SeasonInstance>> GetSeasons(const SeasonPredicate& predicate = nullptr) const;
    bool TryGetSeason(const SeasonPredicate& predicate, Engine::Ptr<SeasonInstance>& season) const;

    /// The first module of class T passing `modulePredicate` among valid seasons of enabled definitions passing
    /// `seasonPredicate`.
    template <class T>
    bool TryGetModule(Engine::Ptr<T>& module,
                      const std::function<bool(const Engine::Ptr<T>&)>& modulePredicate = nullptr,
                      const SeasonPredicate& seasonPredicate = nullptr) const
    {
        for (const auto& season : Seasons())
        {
            if (!season || !SeasonIsQueryable(*season) || (seasonPredicate && !seasonPredicate(*season)))
                continue;
            if (season->TryGetModule<T>(module, modulePredicate))
                return true;
        }
        module = nullptr;
        return false;
    }
    template <class T>
    bool TryGetUniqueModule(const SeasonModuleID* id, Engine::Ptr<T>& module,
                            const std::function<bool(const Engine::Ptr<T>&)>& predicate = nullptr,
                            const SeasonPredicate& seasonPredicate = nullptr) const
    {
        return TryGetModule<T>(
            module,
            [id, &predicate](const Engine::Ptr<T>& candidate) {
                return candidate->ID().get() == id && (!predicate || predicate(candidate));
            },
            seasonPredicate);
    }
    template <class T>
    bool TryGetActiveModule(Engine::Ptr<T>& module,
                            const std::function<bool(const Engine::Ptr<T>&)>& predicate = nullptr) const
    {
        return TryGetModule<T>(
            module,
            [&predicate](const Engine::Ptr<T>& candidate) {
                return (!predicate || predicate(candidate)) && candidate->IsActive();
            },
            [](const SeasonInstance& season) { return SeasonStateExtensions::IsActiveState(season.CurrentState()); });
    }
    template <class T>
    bool TryGetActiveUniqueModule(const SeasonModuleID* id, Engine::Ptr<T>& module,
                                  const std::function<bool(const Engine::Ptr<T>&)>& predicate = nullptr) const
    {
        return TryGetActiveModule<T>(module, [id, &predicate](const Engine::Ptr<T>& candidate) {
            return candidate->ID().get() == id && (!predicate || predicate(candidate));
        });
    }

    /// Lets every updater make and refresh seasons, then initialises the new ones (terminating all first when asked).
    void RefreshSeasons(bool terminateExisting);
    /// Relays every state change of every initialised season that was not Ended after its initialisation.
    Engine::Signal<Engine::Ptr<SeasonInstance>, SeasonState>& SeasonStateChanged() { return _seasonStateChanged; }
    const Engine::Ptr<SeasonalitySaveData>& SaveData() const { return _saveData; }

    /// Reads "_ClearOldSeasons", "_ClearMaxAge", "_SaveDataContainer" and "_ForceRemoveSeasonWithIDs".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void OnDestroy() override;
    /// Runs the load steps at once.
    Engine::Task<> LoadRoutine(Loader::LoadProgressCallback progress) override;
    /// The base's, the timer service and every module template's.
    void PopulateDependencies(DependencySet& dependencies) override;

private:
    const SeasonalitySaveData::SeasonList& Seasons() const;
    static bool SeasonIsQueryable(const SeasonInstance& season);
    void LoadSeasons();
    void TerminateAll();
    void OnSeasonStateChanged(Engine::Ptr<SeasonInstance> season, SeasonState state);
    std::vector<Engine::Ptr<SeasonDefinition>> SeasonDefinitions() const;

    bool m_ClearOldSeasons = false;
    DataStructures::UTimeSpan m_ClearMaxAge;
    Engine::Ptr<SeasonalitySaveDataContainer> m_SaveDataContainer;
    std::vector<Engine::Ptr<SeasonIdentifier>> m_ForceRemoveSeasonWithIDs;
    Engine::Ptr<SeasonDefinitionTranslator> _definitions;
    Engine::Ptr<SeasonGeneratorProvider> _generators;
    Engine::Ptr<SeasonalitySaveData> _saveData;
    Engine::Signal<Engine::Ptr<SeasonInstance>, SeasonState> _seasonStateChanged;
};

} // namespace Vesk::Seasonality
