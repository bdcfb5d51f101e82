/*
 * Checks that seasons and their module data survive a save and a restart, including when a
 * definition is gone or saved data can no longer be read. Each test starts the manager on the
 * content made in SetUp, lets Step write the save and then starts a new run that reads it back.
 * The last test replaces the plain restart with a manual sequence, so that it can edit the saved
 * text between the two runs.
 */
#include <string>

#include <gtest/gtest.h>

#include "liveops/testing/SeasonTestSupport.h"
#include "progression/timers/TimerHandler.h"

namespace SeasonSaveTests
{

using namespace Vesk::Seasonality;
using namespace Vesk::Seasonality::Testing;

class SeasonSaveTest : public SeasonFixture
{
protected:
    // The base SetUp has to come first, as adding IDs and definitions relies on the fixture being
    // ready. The manager is left unstarted, and each test starts it when its content is complete.
    void SetUp() override
    {
        SeasonFixture::SetUp();
        pass = AddModuleID("pass");
        summer = AddDefinition("summer", {UniquePreset("Summer", Utc(2023, 12, 31), Days(5))},
                               {Probe(pass, {}, {TimeAnchor::End, {}})});
        auto weekly = Engine::MakeObject<PeriodicSeasonPreset>();
        weekly->SetID("Weekly");
        weekly->SetCycles(Utc(2024, 1, 1), Engine::DateTime::MaxValue(), Days(5), Days(2));
        weeklyDefinition = AddDefinition("weekly", {weekly});
    }

    Engine::Ptr<SeasonModuleID> pass;
    Engine::Ptr<SeasonDefinition> summer;
    Engine::Ptr<SeasonDefinition> weeklyDefinition;
};

TEST_F(SeasonSaveTest, ARestartReadsEverySeasonBackWithItsModuleDataAndRearmsItsTimer)
{
    StartManager();
    Engine::Ptr<ProbeModule> module;
    ASSERT_TRUE(Season("Summer")->TryGetModule<ProbeModule>(pass.get(), module));
    const auto data = module->GetOrCreateSaveData<CounterModuleData>();
    ASSERT_NE(data, nullptr);
    data->Count = 7;
    // Changing the count alone does not schedule a save. The data is marked dirty for the end of
    // the frame, and the following Step lets that save happen before the saved seasons are read.
    data->SetDirty(Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
    Step();
    // The three are Summer, the running cycle Weekly:0 and the upcoming Weekly:1, in that order.
    // The indices used below rely on it.
    ASSERT_EQ(SavedSeasons().size(), 3u);
    EXPECT_EQ(SavedSeasons()[0]["def"], "summer");
    EXPECT_EQ(SavedSeasons()[1]["id"]["idx"], 0);
    EXPECT_EQ(SavedSeasons()[0]["modData"]["pass"]["$type"], "test_counter") << "saved with its class";

    Restart();
    const auto seasons = manager->GetSeasons();
    ASSERT_EQ(seasons.size(), 3u);
    const auto summerSeason = seasons[0];
    // The exact class is compared because identifiers of different classes are different keys. A
    // cast would also accept a derived class.
    EXPECT_EQ(typeid(*summerSeason->ID()), typeid(SeasonIdentifier));
    EXPECT_EQ(summerSeason->ID()->ToString(), "Summer");
    EXPECT_EQ(summerSeason->Definition(), summer) << "read back by its save id";
    EXPECT_EQ(summerSeason->CurrentState(), SeasonState::InProgress);
    EXPECT_EQ(summerSeason->StartDate(), Utc(2023, 12, 31));
    EXPECT_EQ(summerSeason->Duration(), Days(5));
    const auto saved = std::dynamic_pointer_cast<CounterModuleData>(summerSeason->ModuleSaveData().at("pass"));
    ASSERT_NE(saved, nullptr) << "read back as its own class";
    EXPECT_EQ(saved->Count, 7);
    ASSERT_TRUE(summerSeason->TryGetModule<ProbeModule>(pass.get(), module));
    // The restored module must work on the very object the season read back, or later changes
    // would go to data that is not saved with the season.
    EXPECT_EQ(module->GetOrCreateSaveData<CounterModuleData>(), saved);
    ASSERT_NE(summerSeason->TimerListener(), nullptr);
    EXPECT_TRUE(summerSeason->TimerListener()->IsRunning());

    const auto* cycle = dynamic_cast<const IndexedSeasonIdentifier*>(seasons[1]->ID().get());
    ASSERT_NE(cycle, nullptr);
    EXPECT_EQ(cycle->Index(), 0);
    EXPECT_EQ(seasons[1]->Definition(), weeklyDefinition);

    // Summer runs for five days from 31 December, so it ends on 5 January. The timer is not read
    // as proof of itself: only a state change on this object shows that it fires.
    MoveClockTo(Utc(2024, 1, 5));
    EXPECT_EQ(summerSeason->CurrentState(), SeasonState::Ended) << "the re-armed timer ends it";
}

TEST_F(SeasonSaveTest, ASeasonWhoseDefinitionIsGoneBecomesInvalidAndStaysSaved)
{
    StartManager();
    // The season must be written while its definition still exists, so that the next run finds a
    // saved id that no longer leads anywhere.
    Step();
    definitions->RemoveDefinition(summer);
    Restart();
    const auto season = Season("Summer");
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->CurrentState(), SeasonState::Invalid);
    EXPECT_FALSE(season->Initialized());
    Engine::Ptr<ProbeModule> module;
    // The weekly definition has no modules, so any module found here could come only from the
    // invalid season, which must not offer one.
    EXPECT_FALSE(manager->TryGetModule<ProbeModule>(module));

    // The second restart loads a season that was already invalid, which shows that the state does
    // not cause it to be dropped from the save.
    Restart();
    ASSERT_NE(Season("Summer"), nullptr);
    EXPECT_EQ(Season("Summer")->CurrentState(), SeasonState::Invalid);
    Step();
    EXPECT_EQ(SavedSeasons()[0]["def"], "summer") << "the id is written back as it was";
}

TEST_F(SeasonSaveTest, ModuleDataOfAClassTheRegistryDoesNotResolveIsLoggedAndKeptWhileTheRestLoads)
{
    StartManager();
    Engine::Ptr<ProbeModule> module;
    ASSERT_TRUE(Season("Summer")->TryGetModule<ProbeModule>(pass.get(), module));
    module->GetOrCreateSaveData<CounterModuleData>()->Count = 3;
    Step();
    Engine::Json container = ContainerJson("seasons");
    // The seasonality data is stored as a JSON text inside the container's JSON. It has to be
    // parsed separately and turned back into text before the container is written.
    Engine::Json tree = Engine::ParseJson(container["D"]["seasonality"].get<std::string>());
    const Engine::Json retired = Engine::ParseJson(R"({"$type": "Retired.Kind", "x": 1})");
    // This entry names a module class where a data class belongs. It must be treated like the
    // unknown class above: logged, kept and not loaded.
    const Engine::Json notData = Engine::ParseJson(R"({"$type": "SeasonTests.ProbeModule"})");
    tree["Seasons"][0]["modData"]["retired"] = retired;
    tree["Seasons"][0]["modData"]["module"] = notData;
    container["D"]["seasonality"] = tree.dump();
    Step();
    // The edited container is written only after the services of the first run have stopped, so
    // that they cannot save over it, and before the manager starts, because that is when it is
    // read.
    StopServices();
    NextRun();
    WriteContainer("seasons", container.dump());
    StartTimers();
    StartManager();

    ASSERT_EQ(manager->GetSeasons().size(), 3u) << "the seasons are read, not made again";
    const auto season = Season("Summer");
    EXPECT_TRUE(log().ContainsFragment("Saved data of module 'retired' of season Summer cannot be read"));
    EXPECT_TRUE(log().ContainsFragment("Saved data of module 'module' of season Summer cannot be read"));
    // Two unreadable entries in the same season must not prevent the valid one beside them from
    // loading.
    const auto counter = std::dynamic_pointer_cast<CounterModuleData>(season->ModuleSaveData().at("pass"));
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->Count, 3);
    // Marking the data dirty forces a new save. Without it the file would still hold the text
    // written by the test, and the checks below would say nothing about what the manager writes.
    counter->SetDirty(Vesk::Saving::Dirty::DirtyFlag::OnEndOfFrame);
    Step();
    EXPECT_EQ(SavedSeasons()[0]["modData"]["retired"], retired) << "written back as it was";
    EXPECT_EQ(SavedSeasons()[0]["modData"]["module"], notData);
    EXPECT_EQ(SavedSeasons()[0]["modData"]["pass"]["count"], 3);
}

} // namespace SeasonSaveTests
