/*
 * Checks which seasons the presets produce for a given time, and which definition each cycle of a
 * periodic preset receives. Presets are mostly called directly with a generator context that
 * carries the time and the padding, so no manager is needed. Resolvers map a cycle index to a
 * definition, and one test runs presets, resolvers and the manager together across a restart. Two
 * tests read presets and resolvers from JSON to check load errors and references that are emptied
 * later.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/testing/SeasonTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"

namespace SeasonPresetTests
{

using namespace Vesk::Seasonality;
using namespace Vesk::Seasonality::Testing;

// "Text:index" of each prototype, in order.
std::vector<std::string> Names(const std::vector<SeasonPrototype>& prototypes)
{
    std::vector<std::string> names;
    for (const SeasonPrototype& prototype : prototypes)
        names.push_back(prototype.ID()->ToString());
    return names;
}

// Each call returns a new preset, so a test can vary the offset or the end without affecting
// another. The offset is the index given to the first cycle, and a new cycle starts every seven
// days.
Engine::Ptr<PeriodicSeasonPreset> WeeklyPreset(int32_t indexOffset = 0,
                                               Engine::DateTime cyclesEnd = Engine::DateTime::MaxValue())
{
    // Cycle 0 runs from Monday 2024-01-01 for five days, then rests two.
    auto preset = Engine::MakeObject<PeriodicSeasonPreset>();
    preset->SetID("Weekly");
    preset->SetCycles(Utc(2024, 1, 1), cyclesEnd, Days(5), Days(2), indexOffset);
    return preset;
}

class SeasonPresetTest : public SeasonFixture
{
};

TEST_F(SeasonPresetTest, AUniqueSeasonIsMadeFourDaysAheadOrEarlierWithPadding)
{
    struct Case
    {
        double StartInDays;
        double PaddingDays;
        bool Made;
    };
    // A start counts when it lies at most four days plus the padding ahead: 3 passes, 5 does not,
    // and 5 with one day of padding passes exactly on the limit. The seasons last two days, so a
    // start 5 days ago has ended and is not made, while a start 1 day ago is still running and is
    // made.
    const Case cases[] = {{3, 0, true}, {5, 0, false}, {5, 1, true}, {-5, 0, false}, {-1, 0, true}};
    for (const Case& entry : cases)
    {
        const auto preset = UniquePreset("Summer", Utc(2024, 1, 1) + Days(entry.StartInDays), Days(2));
        // The time comes from the context and not from the fixture's clock, so the manager need
        // not be started.
        const auto made = preset->GeneratePrototypes(SeasonGeneratorContext(Utc(2024, 1, 1), Days(entry.PaddingDays)));
        EXPECT_EQ(Names(made), entry.Made ? std::vector<std::string>{"Summer"} : std::vector<std::string>{})
            << entry.StartInDays << " " << entry.PaddingDays;
    }
}

TEST_F(SeasonPresetTest, APeriodicPresetMakesTheRunningCycleAndTheNextOneThatStartsBeforeItsEnd)
{
    struct Case
    {
        Engine::DateTime Now;
        double PaddingDays;
        Engine::DateTime CyclesEnd;
        std::vector<std::string> Made;
    };
    // Cycle 0 covers 1 to 6 January, so on the 6th only cycle 1 is left to make. Padding does not
    // bring the first cycle forward: on 30 December even ten days of it give nothing. With the end
    // on 8 January, cycle 1 would start exactly at that end and is left out.
    const Case cases[] = {
        {Utc(2024, 1, 6), 0, Engine::DateTime::MaxValue(), {"Weekly:1"}},             // Saturday: resting
        {Utc(2024, 1, 3), 0, Engine::DateTime::MaxValue(), {"Weekly:0", "Weekly:1"}}, // Wednesday: running
        {Utc(2023, 12, 30), 10, Engine::DateTime::MaxValue(), {}},                    // before the first cycle
        {Utc(2024, 1, 3), 0, Utc(2024, 1, 8), {"Weekly:0"}},                          // no cycle starts at the end
        {Utc(2024, 1, 9), 0, Utc(2024, 1, 8), {}},
    };
    for (const Case& entry : cases)
        EXPECT_EQ(Names(WeeklyPreset(0, entry.CyclesEnd)
                            ->GeneratePrototypes(SeasonGeneratorContext(entry.Now, Days(entry.PaddingDays)))),
                  entry.Made)
            << entry.Now.Ticks();

    const auto next = WeeklyPreset(0)->GeneratePrototypes(SeasonGeneratorContext(Utc(2024, 1, 6)));
    ASSERT_EQ(next.size(), 1u);
    // Cycle 1 starts one period after the first: 1 January plus 7 days.
    EXPECT_EQ(next[0].StartDate(), Utc(2024, 1, 8));
    EXPECT_EQ(next[0].Duration(), Days(5));
    std::optional<SeasonPrototype> cycle;
    // With an offset of 10, index 12 is the third cycle, so it starts two periods after 1 January,
    // on the 15th. Index 9 lies before the first cycle and is refused.
    EXPECT_TRUE(WeeklyPreset(10)->TryGeneratePrototype(12, cycle));
    EXPECT_EQ(cycle->StartDate(), Utc(2024, 1, 15));
    EXPECT_FALSE(WeeklyPreset(10)->TryGeneratePrototype(9, cycle));
    EXPECT_FALSE(WeeklyPreset(0, Utc(2024, 1, 8))->TryGeneratePrototype(1, cycle));
    // 10 January lies inside cycle 1, so the result is that cycle's start and not the date passed
    // in.
    EXPECT_EQ(WeeklyPreset(0)->CalculateStart(Utc(2024, 1, 10)), Utc(2024, 1, 8));
}

TEST_F(SeasonPresetTest, APeriodicPresetWithoutACycleIsAnErrorAtLoadAndMakesNothing)
{
    // The database is empty and serves only to construct the load context.
    Engine::AssetDatabase database("unused");
    struct Case
    {
        const char* Duration;
        const char* Cooldown;
        int Errors;
    };
    // With duration and cooldown both zero the period is zero, and no cycle could be worked out
    // from it. The second case is the valid counterpart and must load without an error.
    for (const Case& entry : {Case{"00:00:00", "00:00:00", 1}, Case{"5.00:00:00", "2.00:00:00", 0}})
    {
        Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "Seasons.json", nullptr);
        PeriodicSeasonPreset preset;
        preset.ReadFields(Engine::ParseJson(std::string(R"({"_ID": "Weekly", "_Duration": {"_TimeSpan": ")") +
                                            entry.Duration + R"("}, "_Cooldown": {"_TimeSpan": ")" + entry.Cooldown +
                                            "\"}}"),
                          context);
        EXPECT_EQ(context.NonFatalErrorCount(), entry.Errors) << entry.Duration;
        // A faulty preset stays usable as an object after loading, so generating from it must
        // return an empty list and not fail. The valid preset must return at least one prototype
        // for the same date.
        EXPECT_EQ(preset.GeneratePrototypes(SeasonGeneratorContext(Utc(2024, 1, 3))).empty(), entry.Errors > 0);
    }
}

TEST_F(SeasonPresetTest, AGeneratorPicksEachCycleDefinitionByIndexAndOnlyAnUpcomingSeasonTakesANewOne)
{
    const auto first = AddDefinition("first", {});
    const auto second = AddDefinition("second", {});
    const auto third = AddDefinition("third", {});
    auto resolver = Engine::MakeObject<SequenceDefinitionResolver>();
    resolver->SetDefinitions({first, second, third});
    auto record = Engine::MakeObject<IndexedSeasonGeneratorRecord>();
    record->SetResolver(resolver);
    // The preset's offset of 10 makes the running cycle index 10 and the next one 11. Over three
    // definitions these give positions 1 and 2, the second and the third.
    record->SetPresets({WeeklyPreset(10)});
    auto generator = Engine::MakeObject<SeasonGenerator>();
    generator->SetRecords({record});
    // The generators must be in place before StartManager, which makes the seasons from them.
    generators->SetDefinitions({generator});
    SetClock(Utc(2024, 1, 3));
    StartManager();
    ASSERT_NE(Season("Weekly:10"), nullptr);
    EXPECT_EQ(Season("Weekly:10")->Definition(), second) << "10 modulo 3";
    EXPECT_EQ(Season("Weekly:10")->CurrentState(), SeasonState::InProgress);
    EXPECT_EQ(Season("Weekly:11")->Definition(), third);
    EXPECT_EQ(Season("Weekly:11")->CurrentState(), SeasonState::Upcoming);

    // In the new order position 1 holds the first definition and position 2 holds the second.
    // Index 10 would now give the first, but that season is running and keeps what it has; index
    // 11 is still upcoming and changes from the third to the second.
    resolver->SetDefinitions({third, first, second});
    Restart();
    EXPECT_EQ(Season("Weekly:10")->Definition(), second) << "a running season keeps its definition";
    EXPECT_EQ(Season("Weekly:11")->Definition(), second);
    // The manager must not even attempt the update on the running season, since a refused attempt
    // logs a warning and every restart would repeat it.
    EXPECT_FALSE(log().ContainsFragment("Cannot update definition"));
}

TEST_F(SeasonPresetTest, ResolversPickByPositionRecordOrResolverOrder)
{
    const auto first = AddDefinition("first", {});
    const auto second = AddDefinition("second", {});
    auto sequence = Engine::MakeObject<SequenceDefinitionResolver>();
    sequence->SetDefinitions({first, second});
    auto specific = Engine::MakeObject<SpecificDefinitionResolver>();
    // Index 4 is listed twice, first with a null definition. The null entry must be passed over so
    // that the later one is found.
    specific->SetDefinitions({{4, nullptr}, {4, second}, {5, first}});
    auto multi = Engine::MakeObject<IndexMultiDefinitionResolver>();
    multi->SetResolvers({specific, sequence});
    auto empty = Engine::MakeObject<SequenceDefinitionResolver>();
    struct Case
    {
        Engine::Ptr<AIndexDefinitionResolver> Resolver;
        int64_t Index;
        Engine::Ptr<SeasonDefinition> Expected;
    };
    // The sequence wraps in both directions: with two definitions, -1 gives the last one and 4
    // gives the first. The multi resolver takes the first resolver that succeeds: 5 is found in
    // the specific one, while 7 is not and falls through to the sequence, where 7 modulo 2 gives
    // the second. An empty sequence must report failure and not divide by zero.
    const std::vector<Case> cases = {{sequence, -1, second}, {sequence, 4, first}, {specific, 4, second},
                                     {specific, 6, nullptr}, {multi, 5, first},    {multi, 7, second},
                                     {empty, 0, nullptr}};
    for (const Case& entry : cases)
    {
        Engine::Ptr<SeasonDefinition> found;
        EXPECT_EQ(entry.Resolver->TryGetDefinition(entry.Index, found), entry.Expected != nullptr) << entry.Index;
        // The result starts as null and must still be null after a failed lookup.
        EXPECT_EQ(found, entry.Expected) << entry.Index;
    }
}

TEST_F(SeasonPresetTest, AuthoredResolversHoldTheirDefinitionsWhereTheLoadCanEmptyThem)
{
    Engine::AssetDatabase database("unused");
    const auto first = Engine::MakeObject<SeasonDefinition>();
    // The definition is registered under the identifier that the JSON below refers to, so the
    // references can be resolved.
    ASSERT_TRUE(database.Add(first, "First.json", "first-guid"));
    const auto asset = Engine::MakeObject<Engine::ScriptableObject>();
    Engine::AssetLoadContext context(database, Engine::TypeRegistry::Global(), "Generator.json", asset);
    // The nested resolver is created from its "$type", so its definitions sit two levels below the
    // object being read.
    IndexMultiDefinitionResolver multi;
    multi.ReadFields(Engine::ParseJson(R"({"_Resolvers": [{"_Resolver": {
        "$type": "Vesk.Seasonality.SpecificDefinitionResolver",
        "_Definitions": [{"_Index": 4, "_Definition": {"$ref": "first-guid"}},
                         {"_Index": 5, "_Definition": {"$ref": "first-guid"}}]}}]})"),
                     context);
    ASSERT_FALSE(context.HasErrors());
    Engine::Ptr<SeasonDefinition> found;
    ASSERT_TRUE(multi.TryGetDefinition(4, found));
    EXPECT_EQ(found, first);
    // The definition's asset fails to load after the resolvers were read: the load empties what they hold.
    for (const auto& reference : context.References())
        if (reference.Target != nullptr)
            reference.Clear();
    // Clearing works only if the recorded references point at the very fields the resolvers look
    // in. If the entries had been copied elsewhere after reading, the cleared fields would be the
    // wrong ones and the definition would still be found.
    EXPECT_FALSE(multi.TryGetDefinition(4, found));
    EXPECT_FALSE(multi.TryGetDefinition(5, found));
}

} // namespace SeasonPresetTests
