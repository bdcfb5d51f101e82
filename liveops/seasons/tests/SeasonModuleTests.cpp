/*
 * Checks how a season turns module templates into modules of its own, and how those modules keep
 * time and store data. Most tests add a definition with probe templates, start the manager and
 * then inspect the copies held by the season, never the templates. Timed modules are followed by
 * moving the clock across the edges of their windows. The last two tests cover module save data
 * and the export and import of templates as JSON.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/saving/AJsonDataStorage.h"
#include "liveops/testing/SeasonTestSupport.h"

namespace SeasonModuleTests
{

using namespace Vesk::Seasonality;
using namespace Vesk::Seasonality::Testing;
using Engine::LogLevel;

class SeasonModuleTest : public SeasonFixture
{
};

TEST_F(SeasonModuleTest, EverySeasonOwnsCopiesOfTheTemplatesInPriorityOrderThatSeeTheFirstStateBeforeInitialising)
{
    const auto pass = AddModuleID("pass");
    // The three templates share one ID and differ in priority and tag. Lower priorities come first
    // and equal ones keep their authored order, so priorities 2, 1, 2 for a, b, c give the order
    // b, a, c.
    const auto a = Probe(pass, {}, {TimeAnchor::End, {}}, 2, "a");
    const auto b = Probe(pass, {}, {TimeAnchor::End, {}}, 1, "b");
    const auto c = Probe(pass, {}, {TimeAnchor::End, {}}, 2, "c");
    // The season began the day before the clock's start, so it is InProgress as soon as it is
    // made. That is the single state each module must have seen before its initialization.
    AddDefinition("summer", {UniquePreset("Summer", Utc(2023, 12, 31), Days(3))}, {a, b, c});
    StartManager();
    const auto season = Season("Summer");
    ASSERT_NE(season, nullptr);
    std::vector<std::string> tags;
    for (const auto& module : season->Modules())
    {
        const auto probe = std::dynamic_pointer_cast<ProbeModule>(module);
        ASSERT_NE(probe, nullptr);
        tags.push_back(probe->Tag);
        // Each season needs its own copies, because modules carry state such as the counters
        // below; a shared template would mix the state of several seasons.
        EXPECT_NE(probe, a);
        EXPECT_NE(probe, b);
        EXPECT_NE(probe, c);
        EXPECT_EQ(probe->ID(), pass) << "references to assets stay shared";
        EXPECT_EQ(probe->ParentSeason(), season);
        EXPECT_EQ(probe->StatesBeforeInitialize, std::vector<SeasonState>{SeasonState::InProgress});
        EXPECT_EQ(probe->Initializations, 1);
        // The timer's name joins the module's ID with the season's identifier.
        EXPECT_EQ(probe->TimerID(), "pass_Summer");
    }
    EXPECT_EQ(tags, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(a->Initializations, 0) << "templates are never run";
    EXPECT_TRUE(a->SeenStates.empty());
}

TEST_F(SeasonModuleTest, ATimedModuleIsActiveExactlyInsideItsWindowWakingAtItsOwnEdges)
{
    const auto whole = AddModuleID("whole");
    const auto late = AddModuleID("late");
    const auto early = AddModuleID("early");
    // A ten-day season from Monday: one window is the season, one starts two days before its end, one ends three
    // days after its start.
    AddDefinition("summer", {UniquePreset("Summer", Utc(2024, 1, 1), Days(10))},
                  {Probe(whole, {TimeAnchor::Start, {}}, {TimeAnchor::End, {}}),
                   Probe(late, {TimeAnchor::End, -Days(2)}, {TimeAnchor::End, {}}),
                   Probe(early, {TimeAnchor::Start, {}}, {TimeAnchor::Start, Days(3)})});
    StartManager();
    const auto season = Season("Summer");
    ASSERT_NE(season, nullptr);
    // Gives false both for a missing module and for an inactive one. Each of the three modules is
    // expected to be active in at least one row below, so a missing module cannot go unnoticed.
    const auto active = [&season](const Engine::Ptr<SeasonModuleID>& id) {
        Engine::Ptr<ProbeModule> module;
        return season->TryGetModule<ProbeModule>(id.get(), module) && module->IsActive();
    };
    // Counting starts after StartManager, so the modules that were active from the beginning do
    // not add their first activation.
    int changes = 0;
    for (const auto& module : season->Modules())
        module->StateChanged().AddListener(
            [&changes](Engine::Ptr<SeasonInstance>, Engine::Ptr<ASeasonModule>) { ++changes; });
    struct Moment
    {
        Engine::DateTime Time;
        bool Whole, Late, Early;
    };
    // The season runs from 1 to 11 January. The late window opens at 11 minus 2, on the 9th, and
    // the early one closes at 1 plus 3, on the 4th. The row for 3 January 23:00 shows that the
    // early module stays active up to the edge and is off exactly on it.
    const std::vector<Moment> moments = {
        {Utc(2024, 1, 1), true, false, true},    {Utc(2024, 1, 3, 23), true, false, true},
        {Utc(2024, 1, 4), true, false, false},   {Utc(2024, 1, 9), true, true, false},
        {Utc(2024, 1, 11), false, false, false},
    };
    for (const Moment& moment : moments)
    {
        MoveClockTo(moment.Time);
        EXPECT_EQ(active(whole), moment.Whole) << moment.Time.Ticks();
        EXPECT_EQ(active(late), moment.Late) << moment.Time.Ticks();
        EXPECT_EQ(active(early), moment.Early) << moment.Time.Ticks();
    }
    EXPECT_EQ(changes, 4) << "early off, late on, whole and late off";
    Engine::Ptr<ProbeModule> found;
    EXPECT_FALSE(manager->TryGetActiveUniqueModule<ProbeModule>(whole.get(), found)) << "the season has ended";
}

TEST_F(SeasonModuleTest, TheSameModuleInTwoCyclesOfAPeriodicSeasonKeepsATimerPerSeason)
{
    const auto sale = AddModuleID("sale");
    auto weekly = Engine::MakeObject<PeriodicSeasonPreset>();
    weekly->SetID("Weekly");
    // Five days of season and two of rest make a period of seven days, so cycle 0 runs from 1 to 6
    // January and cycle 1 starts on the 8th.
    weekly->SetCycles(Utc(2024, 1, 1), Engine::DateTime::MaxValue(), Days(5), Days(2));
    AddDefinition("weekly", {weekly}, {Probe(sale, {TimeAnchor::Start, {}}, {TimeAnchor::Start, Days(2)})});
    // The clock is set before the manager starts, so that cycle 0 is already running and cycle 1
    // is made as the upcoming one.
    SetClock(Utc(2024, 1, 2));
    StartManager();
    Engine::Ptr<ProbeModule> running;
    Engine::Ptr<ProbeModule> next;
    ASSERT_TRUE(Season("Weekly:0")->TryGetModule<ProbeModule>(sale.get(), running));
    ASSERT_TRUE(Season("Weekly:1")->TryGetModule<ProbeModule>(sale.get(), next));
    // Both modules come from the same template and would clash over one timer if its name did not
    // include the season.
    EXPECT_NE(running->TimerID(), next->TimerID());
    EXPECT_TRUE(running->IsActive());
    EXPECT_FALSE(next->IsActive());
    Engine::Ptr<ProbeModule> found;
    EXPECT_TRUE(manager->TryGetActiveUniqueModule<ProbeModule>(sale.get(), found));
    EXPECT_EQ(found, running);

    // The sale lasts two days from the cycle's start, so it closes on 3 January, three days before
    // its season ends.
    MoveClockTo(Utc(2024, 1, 3));
    EXPECT_FALSE(running->IsActive()) << "its own timer ends the sale inside the season";
    EXPECT_EQ(Season("Weekly:0")->CurrentState(), SeasonState::InProgress);
    MoveClockTo(Utc(2024, 1, 8));
    EXPECT_TRUE(next->IsActive());
}

TEST_F(SeasonModuleTest, AModuleWithoutIdentifierOrSeasonHasNoSaveDataAndOtherSavedClassesAreReplaced)
{
    // This module was never attached to a season, so it has neither an ID nor a place to keep
    // data. The request must yield null and log an error.
    ProbeModule loose;
    EXPECT_EQ(loose.UniqueID(), "UNDEFINED");
    EXPECT_EQ(loose.GetOrCreateSaveData<CounterModuleData>(), nullptr);
    EXPECT_TRUE(WasLogged(LogLevel::Error,
                          "Parent season is null, cannot get save data. Maybe the module is not initialized yet?"));

    // The null definition does no harm here: the test touches only the season's module data.
    const auto season = Engine::MakeObject<SeasonInstance>(
        SeasonPrototype(Engine::MakeObject<SeasonIdentifier>("Summer"), Utc(2024, 1, 1), Days(3)), nullptr);
    const auto flag = season->GetOrCreateModuleData<FlagModuleData>("pass");
    EXPECT_EQ(season->GetOrCreateModuleData<FlagModuleData>("pass"), flag);
    // The key "pass" already holds data of another class. Rather than return something of the
    // wrong type, the season logs the mismatch, creates a new object and puts it in place of the
    // old one, so the flag data is no longer saved.
    const auto counter = season->GetOrCreateModuleData<CounterModuleData>("pass");
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(season->ModuleSaveData().at("pass"), counter);
    EXPECT_TRUE(log().ContainsFragment("Saved data of module 'pass' is a FlagModuleData, not a CounterModuleData"));
}

TEST_F(SeasonModuleTest, TwoTemplatesWithOneIDAreAContentErrorAndTheJsonRoundTripKeepsBoth)
{
    const auto pass = AddModuleID("pass");
    const auto definition = AddDefinition(
        "summer", {},
        {Probe(pass, {}, {TimeAnchor::End, {}}, 0, "first"), Probe(pass, {}, {TimeAnchor::End, {}}, 0, "second")});
    const auto serializer = Vesk::Saving::AJsonDataStorage::GlobalJsonSerializer();
    // The exported templates are keyed by ID, so two templates with the same ID cannot both
    // appear. The first one wins the key and the clash is logged.
    const Engine::Json exported = definitions->ExportDefinitions(*serializer);
    EXPECT_TRUE(log().ContainsFragment("Season definition 'summer' has two module templates with the UniqueID 'pass'"));
    ASSERT_TRUE(exported["summer"]["_ModulesTemplates"].contains("pass"));
    EXPECT_EQ(exported["summer"]["_ModulesTemplates"]["pass"]["_Tag"], "first");

    Engine::Json changes = exported;
    changes["summer"]["_ModulesTemplates"]["pass"]["_Tag"] = "renamed";
    // Only the exported template can be changed this way. The second has no entry in the JSON and
    // must survive the import unchanged, in its old position.
    definitions->PopulateDefinitions(changes, *serializer);
    std::vector<std::string> tags;
    for (const auto& probe : definition->GetModuleTemplates<ProbeModule>())
        tags.push_back(probe->Tag);
    EXPECT_EQ(tags, (std::vector<std::string>{"renamed", "second"}));
}

} // namespace SeasonModuleTests
