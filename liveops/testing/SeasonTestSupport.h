/*
 * Runs the seasonality manager in tests over a save folder with a clock the test controls. SetUp
 * prepares types, clock, translators and timers; a test then adds module identifiers and
 * definitions, calls StartManager and moves time with MoveClockTo. Probe modules note what the
 * season tells them, and SavedSeasons shows what reached the save. Restart replaces the timer
 * service and the manager but keeps the translators, so a second run loads the same definitions
 * from the same folder.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/globalmanager/AGame.h"
#include "data/saving/AJsonDataStorage.h"
#include "data/saving/IGlobalDataSource.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonDescription.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "data/testing/DataContainerTestSupport.h"
#include "liveops/LiveopsModule.h"
#include "liveops/seasons/SeasonDefinition.h"
#include "liveops/seasons/SeasonGenerators.h"
#include "liveops/seasons/SeasonModules.h"
#include "liveops/seasons/SeasonalityManager.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeConverterRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "progression/timers/TimerManager.h"

namespace Vesk::Seasonality::Testing
{

/// A timed module that records what its season tells it; "_Priority" and "_Tag" travel with its copies.
class ProbeModule final : public TimedSeasonModule
{
public:
    int32_t InitPriority() const override { return Priority; }
    void Initialize() override
    {
        // Copied before the base call, so it holds just the states reported ahead of Initialize.
        // After a second Initialize it also contains the states seen since the first.
        StatesBeforeInitialize = SeenStates;
        ++Initializations;
        TimedSeasonModule::Initialize();
    }
    void Terminate() override
    {
        ++Terminations;
        TimedSeasonModule::Terminate();
    }
    void OnSeasonStateChanged(SeasonState newState) override
    {
        SeenStates.push_back(newState);
        TimedSeasonModule::OnSeasonStateChanged(newState);
    }
    static void DescribeJson(Serialization::JsonDescription<ProbeModule>& json)
    {
        // The recorded states and counters aren't described here, so they aren't written to or
        // read from JSON; the members below are settings, not results.
        json.Base<TimedSeasonModule>();
        json.Member("_Priority", &ProbeModule::Priority);
        json.Member("_Tag", &ProbeModule::Tag);
    }

    int32_t Priority = 0;
    std::string Tag;
    std::vector<SeasonState> SeenStates;
    std::vector<SeasonState> StatesBeforeInitialize;
    int Initializations = 0;
    int Terminations = 0;
};

/// Saved data of a test module: a count.
class CounterModuleData final : public ASeasonModuleSaveData
{
public:
    static void DescribeJson(Serialization::JsonDescription<CounterModuleData>& json)
    {
        json.Base<ASeasonModuleSaveData>();
        json.Member("count", &CounterModuleData::Count);
    }
    int32_t Count = 0;
};

/// Saved data of another class.
class FlagModuleData final : public ASeasonModuleSaveData
{
public:
    static void DescribeJson(Serialization::JsonDescription<FlagModuleData>& json)
    {
        json.Base<ASeasonModuleSaveData>();
        json.Member("flag", &FlagModuleData::Flag);
    }
    bool Flag = false;
};

/// The live-operations module and the test kinds above, once per registry.
void RegisterSeasonTestTypes();

/// Loaded global data listing translators, whose converters the save serializer uses.
class SeasonGlobalData final : public Saving::IGlobalDataSource
{
public:
    using Providers = std::vector<std::shared_ptr<const Saving::IConverterProvider>>;
    explicit SeasonGlobalData(Providers providers) : _providers(std::move(providers)) {}
    // There is no loading phase, so code that waits for global data can go ahead at once.
    bool IsGlobalDataLoaded() const override { return true; }
    Providers ConverterProviders() const override { return _providers; }

private:
    Providers _providers;
};

/// A UTC date-time.
inline Engine::DateTime Utc(int year, int month, int day, int hour = 0)
{
    return Engine::DateTime(year, month, day, hour, 0, 0, 0, Engine::DateTimeKind::Utc);
}
inline Engine::TimeSpan Days(double days)
{
    // Fractions work: 0.5 gives half the ticks of a day. The cast drops a remainder smaller than
    // one tick.
    return Engine::TimeSpan(static_cast<int64_t>(days * static_cast<double>(Engine::TimeSpans::TICKS_PER_DAY)));
}

/// Seasons over a save folder: the translators in global data, a timer service, a manager made on demand and a
/// clock starting on Monday 2024-01-01 00:00 UTC.
class SeasonFixture : public Saving::Testing::DataContainerFixture
{
protected:
    // The order matters: the clock is set before the timer service starts, and the translators
    // exist before UseTranslators puts them in the source. The manager isn't made here, so a test
    // can add definitions first.
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterSeasonTestTypes();
        SetClock(Utc(2024, 1, 1));
        definitions = Engine::MakeObject<SeasonDefinitionTranslator>();
        moduleIDs = Engine::MakeObject<SeasonModuleIDTranslator>();
        generators = Engine::MakeObject<SeasonGeneratorProvider>();
        UseTranslators({});
        StartTimers();
    }
    /// Global data lists the season translators and `more`.
    void UseTranslators(SeasonGlobalData::Providers more)
    {
        // The season translators go in front of the caller's, so a derived fixture passes just its
        // own additions and can't lose these two.
        more.insert(more.begin(), {definitions, moduleIDs});
        Saving::AJsonDataStorage::SetGlobalDataSource(std::make_shared<SeasonGlobalData>(std::move(more)));
        // Dropped after the new source is set; a serializer kept from before would still work with
        // the earlier converters.
        Saving::AJsonDataStorage::ClearJsonSerializer();
    }
    void TearDown() override
    {
        // The services go first, while the base fixture they were built on is still in place.
        StopServices();
        DataContainerFixture::TearDown();
        Engine::TypeConverterRegistry::Global().ResetToDefaults();
    }

    void SetClock(Engine::DateTime utc)
    {
        // The clock wants time since the Unix epoch, so the epoch's ticks are taken off. For
        // 2024-01-01 00:00 UTC that leaves 1,704,067,200 seconds.
        const Engine::TimeSpan sinceEpoch(utc.Ticks() - Engine::DateTime::UNIX_EPOCH_TICKS);
        clock().SetNow(std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch)));
    }
    /// Moves the clock and runs a frame, in which due timers expire.
    void MoveClockTo(Engine::DateTime utc)
    {
        SetClock(utc);
        Step();
    }

    void StartTimers()
    {
        timers = Engine::GameObject::Create("Timers")->AddComponent<Timer::TimerManager>();
        // Timers are checked on each frame, so the single Step in MoveClockTo is enough for due
        // ones to expire.
        timers->SetCheckFrameInterval(1);
        EXPECT_TRUE(timers->Load(nullptr).IsCompletedSuccessfully());
    }
    void StopServices()
    {
        // The manager is destroyed before the timer service that its seasons run on. Both checks
        // allow for objects a test has already destroyed, and the cleared pointers make a second
        // call do nothing.
        if (manager && Engine::IsAlive(manager->gameObject()))
            Engine::DestroyImmediate(manager->gameObject());
        manager = nullptr;
        if (timers && Engine::IsAlive(timers->gameObject()))
            Engine::DestroyImmediate(timers->gameObject());
        timers = nullptr;
    }

    /// A module identifier listed by its translator.
    Engine::Ptr<SeasonModuleID> AddModuleID(const std::string& id)
    {
        auto moduleID = Engine::MakeObject<SeasonModuleID>();
        moduleID->SetSaveID(id);
        moduleIDs->AddDefinition(moduleID);
        return moduleID;
    }
    /// A definition listed by its translator.
    Engine::Ptr<SeasonDefinition> AddDefinition(const std::string& id, std::vector<Engine::Ptr<ISeasonPreset>> presets,
                                                std::vector<Engine::Ptr<ASeasonModule>> templates = {})
    {
        auto definition = Engine::MakeObject<SeasonDefinition>();
        definition->SetSaveID(id);
        definition->SetPresets(std::move(presets));
        definition->SetModulesTemplates(std::move(templates));
        definitions->AddDefinition(definition);
        return definition;
    }
    static Engine::Ptr<ISeasonPreset> UniquePreset(const std::string& id, Engine::DateTime start,
                                                   Engine::TimeSpan length)
    {
        auto preset = Engine::MakeObject<UniqueSeasonPreset>();
        preset->SetID(id);
        preset->SetStartDate(start);
        preset->SetDuration(length);
        return preset;
    }
    static Engine::Ptr<ProbeModule> Probe(const Engine::Ptr<SeasonModuleID>& id, AnchoredTimeSpan start,
                                          AnchoredTimeSpan end, int32_t priority = 0, std::string tag = {})
    {
        auto probe = Engine::MakeObject<ProbeModule>();
        probe->SetID(id);
        probe->SetWindow(start, end);
        probe->Priority = priority;
        probe->Tag = std::move(tag);
        return probe;
    }

    /// The manager over the save folder, loaded.
    void StartManager(const std::function<void(SeasonalityManager&)>& configure = nullptr)
    {
        // The container and sources are set before Load, which needs them. configure runs last
        // before loading, so it can change the settings made above. Load has to finish within the
        // call, or the expectation fails.
        manager = Engine::GameObject::Create("Seasons")->AddComponent<SeasonalityManager>();
        manager->SetSaveDataContainer(
            MakeVariable<SeasonalitySaveDataContainer>(MakeDefinition("seasons"), "seasonality"));
        manager->SetUpdaterSources(definitions, generators);
        if (configure)
            configure(*manager);
        EXPECT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }
    /// Ends this run and starts the next over the same save folder, with a new timer service and manager.
    void Restart(const std::function<void(SeasonalityManager&)>& configure = nullptr)
    {
        // Runs one more frame before the services stop. NextRun comes between stopping the old
        // services and starting new ones, so neither set spans two runs.
        Step();
        StopServices();
        NextRun();
        StartTimers();
        StartManager(configure);
    }
    /// The saved season list, or null.
    Engine::Json SavedSeasons() const
    {
        // The save nests JSON in JSON: "seasonality" under "D" is a string that has to be parsed
        // again to reach "Seasons". Both names match those given to the container in StartManager.
        const Engine::Json saved = ContainerJson("seasons");
        if (!saved.is_object() || !saved.contains("D") || !saved["D"].contains("seasonality"))
            return {};
        return Engine::ParseJson(saved["D"]["seasonality"].get<std::string>())["Seasons"];
    }
    /// The first season whose identifier text is `text`.
    Engine::Ptr<SeasonInstance> Season(const std::string& text) const
    {
        // Seasons without an identifier are passed over, and the result is null when none matches.
        // The manager must have been started.
        Engine::Ptr<SeasonInstance> season;
        manager->TryGetSeason(
            [&text](const SeasonInstance& candidate) { return candidate.ID() && candidate.ID()->ToString() == text; },
            season);
        return season;
    }

    // Created anew in SetUp and kept by Restart, unlike timers and manager below.
    Engine::Ptr<SeasonDefinitionTranslator> definitions;
    Engine::Ptr<SeasonModuleIDTranslator> moduleIDs;
    Engine::Ptr<SeasonGeneratorProvider> generators;
    Engine::Ptr<Timer::TimerManager> timers;
    Engine::Ptr<SeasonalityManager> manager;
};

} // namespace Vesk::Seasonality::Testing
