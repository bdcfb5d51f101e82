/*
 * Checks the life of a season: its states and timer, the identifiers that serve as its key, what
 * survives loading, and when its definition may change. Tests that need the manager add their
 * content first, then call StartManager and look the season up by name. The others build an
 * instance by hand through MakeInstance and drive it with Initialize or SetCurrentState. Dates are
 * chosen against a clock that stands at 2024-01-01 when a test begins, and a state changes as the
 * clock is moved past an edge.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/testing/SeasonTestSupport.h"
#include "progression/timers/TimerHandler.h"

namespace SeasonInstanceTests
{

using namespace Vesk::Seasonality;
using namespace Vesk::Seasonality::Testing;
using Engine::LogLevel;

class SeasonInstanceTest : public SeasonFixture
{
protected:
    // Builds an instance straight from a prototype, bypassing presets and the manager, so the test
    // itself decides when Initialize runs or which state is set. The identifier is moved into the
    // prototype, so callers hand over their pointer.
    Engine::Ptr<SeasonInstance> MakeInstance(Engine::Ptr<SeasonIdentifier> id, Engine::DateTime start,
                                             Engine::TimeSpan length, const Engine::Ptr<SeasonDefinition>& definition)
    {
        return Engine::MakeObject<SeasonInstance>(SeasonPrototype(std::move(id), start, length), definition);
    }
};

TEST_F(SeasonInstanceTest, ASeasonMovesThroughItsStatesOnItsOwnTimerAndEveryChangeIsRelayed)
{
    const auto pass = AddModuleID("pass");
    const auto promo = AddModuleID("promo");
    // The promotion opens two days before the season; the pass runs exactly with it.
    AddDefinition("summer", {UniquePreset("Summer", Utc(2024, 1, 5), Days(3))},
                  {Probe(promo, {TimeAnchor::Start, -Days(2)}, {TimeAnchor::End, {}}),
                   Probe(pass, {TimeAnchor::Start, {}}, {TimeAnchor::End, {}})});
    StartManager();
    // The listener is attached after StartManager, so only changes from here on are recorded. The
    // lambda holds a reference to this local vector, which therefore has to outlive the clock
    // moves below.
    std::vector<SeasonState> relayed;
    manager->SeasonStateChanged().AddListener(
        [&relayed](Engine::Ptr<SeasonInstance>, SeasonState state) { relayed.push_back(state); });
    const auto season = Season("Summer");
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->TimerID(), "SeasonEvent_Summer");
    Engine::Ptr<ProbeModule> passModule;
    ASSERT_TRUE(season->TryGetModule<ProbeModule>(pass.get(), passModule));

    struct Moment
    {
        Engine::DateTime Time;
        SeasonState State;
        bool PassActive;
    };
    // The season starts on 5 January and lasts three days, so it ends on 8 January. The
    // promotion's start anchor minus two days gives 3 January, and that is when the season turns
    // Announced. Both edges belong to the new state: midnight on the 5th is already InProgress and
    // midnight on the 8th is already Ended.
    const std::vector<Moment> moments = {
        {Utc(2024, 1, 1), SeasonState::Upcoming, false},      {Utc(2024, 1, 3), SeasonState::Announced, false},
        {Utc(2024, 1, 4, 23), SeasonState::Announced, false}, {Utc(2024, 1, 5), SeasonState::InProgress, true},
        {Utc(2024, 1, 7), SeasonState::InProgress, true},     {Utc(2024, 1, 8), SeasonState::Ended, false},
    };
    for (const Moment& moment : moments)
    {
        // The moments must stay in ascending order, since each step builds on the state the
        // previous one left behind. The same season and module pointers are used throughout, so
        // the changes have to happen on these objects.
        MoveClockTo(moment.Time);
        EXPECT_EQ(season->CurrentState(), moment.State) << moment.Time.Ticks();
        EXPECT_EQ(passModule->IsActive(), moment.PassActive) << moment.Time.Ticks();
    }
    // Six moments give three relayed changes. 4 January 23:00 and 7 January fall inside a running
    // state and must relay nothing, and Upcoming was reached before the listener could hear of it.
    EXPECT_EQ(relayed, (std::vector<SeasonState>{SeasonState::Announced, SeasonState::InProgress, SeasonState::Ended}));
}

TEST_F(SeasonInstanceTest, ASeasonLongOverIsEndedWithoutATimerAndOneRecentlyOverIsTerminatedAtOnce)
{
    const auto pass = AddModuleID("pass");
    // No presets are given, because the instances below are made by hand; the definition only
    // supplies the module template.
    const auto definition = AddDefinition("summer", {}, {Probe(pass, {TimeAnchor::Start, {}}, {TimeAnchor::End, {}})});
    struct Case
    {
        double DaysSinceEnd;
        bool Initialized;
        bool HasModules;
    };
    for (const Case& entry : {Case{31, false, false}, Case{29, false, true}})
    {
        // The start is set back by the days since the end plus the length of three days. For 31
        // this gives 28 November to 1 December 2023, and for 29 it gives 30 November to 3
        // December.
        const auto season = MakeInstance(Engine::MakeObject<SeasonIdentifier>("Old"),
                                         Utc(2024, 1, 1) - Days(entry.DaysSinceEnd + 3), Days(3), definition);
        season->Initialize();
        EXPECT_EQ(season->CurrentState(), SeasonState::Ended) << entry.DaysSinceEnd;
        // Neither season counts as initialized or gets a timer. The difference lies in the
        // modules: after 31 days none are created, while after 29 days they are created so that
        // they can be terminated.
        EXPECT_EQ(season->Initialized(), entry.Initialized) << entry.DaysSinceEnd;
        EXPECT_EQ(season->TimerListener(), nullptr) << entry.DaysSinceEnd;
        ASSERT_EQ(season->Modules().empty(), !entry.HasModules) << entry.DaysSinceEnd;
        if (entry.HasModules)
        {
            const auto& probe = static_cast<const ProbeModule&>(*season->Modules()[0]);
            // A module of a season that ended recently gets its one chance to clean up, although
            // it was never initialized in this run. Module code must therefore cope with a
            // termination that has no initialization before it.
            EXPECT_EQ(probe.Terminations, 1);
            EXPECT_EQ(probe.Initializations, 0);
        }
    }
    // This season starts a day after the current time, so it still has changes ahead and needs a
    // running timer. The index is part of the timer's name, which keeps the cycles of one preset
    // apart.
    const auto weekly =
        MakeInstance(Engine::MakeObject<IndexedSeasonIdentifier>("Weekly", 3), Utc(2024, 1, 2), Days(3), definition);
    EXPECT_EQ(weekly->TimerID(), "SeasonEvent_Weekly:3");
    weekly->Initialize();
    ASSERT_NE(weekly->TimerListener(), nullptr);
    EXPECT_EQ(weekly->TimerListener()->TimerID(), "SeasonEvent_Weekly:3");
    EXPECT_TRUE(weekly->TimerListener()->IsRunning());
}

TEST_F(SeasonInstanceTest, IdentifiersAreKeysByClassTextAndIndex)
{
    const auto plain = Engine::MakeObject<SeasonIdentifier>("Weekly");
    const auto indexed = Engine::MakeObject<IndexedSeasonIdentifier>("Weekly", 3);
    const auto sameIndexed = Engine::MakeObject<IndexedSeasonIdentifier>("Weekly", 3);
    const auto otherIndex = Engine::MakeObject<IndexedSeasonIdentifier>("Weekly", 4);
    const SeasonIdentifierEqual equal;
    // Both directions are compared because the class is part of the key: a plain identifier must
    // not accept an indexed one merely because the texts match.
    EXPECT_FALSE(equal(plain, indexed));
    EXPECT_FALSE(equal(indexed, plain));
    EXPECT_TRUE(equal(indexed, sameIndexed));
    // Identifiers that compare equal must hash equally, or a lookup with a freshly made identifier
    // would miss the stored entry.
    EXPECT_EQ(SeasonIdentifierHash{}(indexed), SeasonIdentifierHash{}(sameIndexed));
    EXPECT_FALSE(equal(indexed, otherIndex));
    EXPECT_EQ(indexed->ToString(), "Weekly:3");
    EXPECT_FALSE(Engine::MakeObject<SeasonIdentifier>("  ")->IsValid());
    EXPECT_FALSE(Engine::MakeObject<IndexedSeasonIdentifier>("Weekly", -1)->IsValid());

    SeasonInstanceDictionary instances;
    // Null values are enough here, as only the keys matter. The third key is a different object
    // but equal to the first, so it is refused and two entries remain.
    EXPECT_TRUE(instances.TryAdd(indexed, nullptr));
    EXPECT_TRUE(instances.TryAdd(plain, nullptr));
    EXPECT_FALSE(instances.TryAdd(sameIndexed, nullptr));
    EXPECT_EQ(instances.Values().size(), 2u);
}

TEST_F(SeasonInstanceTest, LoadingDropsForcedUpcomingSeasonsAndLongEndedOnesOnly)
{
    const auto definition = AddDefinition("summer", {});
    StartManager();
    struct Saved
    {
        Engine::Ptr<SeasonIdentifier> ID;
        Engine::DateTime Start;
        SeasonState State;
    };
    // "Up" is Upcoming and named for removal, so it goes. "Run" is named too but already
    // InProgress, so it stays. "Weekly:0" stays because the list names only the plain "Weekly",
    // which is a different key. "OldEnd" ended on 6 November, 56 days ago and beyond the 30
    // allowed, while "RecentEnd" ended on 25 December, 7 days ago.
    const std::vector<Saved> saved = {
        {Engine::MakeObject<SeasonIdentifier>("Up"), Utc(2024, 2, 1), SeasonState::Upcoming},
        {Engine::MakeObject<SeasonIdentifier>("Run"), Utc(2023, 12, 30), SeasonState::InProgress},
        {Engine::MakeObject<IndexedSeasonIdentifier>("Weekly", 0), Utc(2024, 2, 1), SeasonState::Upcoming},
        {Engine::MakeObject<SeasonIdentifier>("OldEnd"), Utc(2023, 11, 1), SeasonState::Ended},
        {Engine::MakeObject<SeasonIdentifier>("RecentEnd"), Utc(2023, 12, 20), SeasonState::Ended},
    };
    SeasonalitySaveData::SeasonList seasons;
    for (const Saved& entry : saved)
    {
        seasons.push_back(
            Engine::MakeObject<SeasonInstance>(SeasonPrototype(entry.ID, entry.Start, Days(5)), definition));
        // The state is set directly and the instance is never initialized, so the saved state is
        // exactly the one in the table.
        seasons.back()->SetCurrentState(entry.State);
    }
    manager->SaveData()->AddSeasons(seasons);

    // The callback configures the new manager before it loads, which is when these filters take
    // effect. Afterwards the fixture's manager is the new one.
    Restart([](SeasonalityManager& next) {
        next.SetClearOldSeasons(true, Days(30));
        next.SetForceRemoveSeasonWithIDs({Engine::MakeObject<SeasonIdentifier>("Up"),
                                          Engine::MakeObject<SeasonIdentifier>("Run"),
                                          Engine::MakeObject<SeasonIdentifier>("Weekly")});
    });
    std::vector<std::string> kept;
    for (const auto& season : manager->GetSeasons())
        kept.push_back(season->ID()->ToString());
    EXPECT_EQ(kept, (std::vector<std::string>{"Run", "Weekly:0", "RecentEnd"}));
}

TEST_F(SeasonInstanceTest, OnlyAnUpcomingSeasonTakesANewDefinition)
{
    const auto first = AddDefinition("first", {});
    const auto second = AddDefinition("second", {});
    const auto season = MakeInstance(Engine::MakeObject<SeasonIdentifier>("Summer"), Utc(2024, 1, 10), Days(3), first);
    // The state is set by hand, since this instance is never initialized and the rule under test
    // depends on the state alone.
    season->SetCurrentState(SeasonState::Upcoming);
    EXPECT_TRUE(season->TryUpdateDefinition(second));
    EXPECT_EQ(season->Definition(), second);
    season->SetCurrentState(SeasonState::InProgress);
    // A refused update must leave the definition untouched, so the season still holds the second
    // one and a warning names the season and its state.
    EXPECT_FALSE(season->TryUpdateDefinition(first));
    EXPECT_EQ(season->Definition(), second);
    EXPECT_TRUE(WasLogged(LogLevel::Warning, "[SeasonInstance] Cannot update definition of season Summer in state "
                                             "InProgress. It needs to be in state Upcoming."));
}

} // namespace SeasonInstanceTests
