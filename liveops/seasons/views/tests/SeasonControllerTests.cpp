/*
 * Checks how a season view picks its season, how filters combine and when reminders fall due, with
 * the clock set by the tests. The tests that need running seasons add their definitions before
 * StartManager; the filter test builds one season directly and needs no manager. Expected values
 * follow from season starts, lengths and module windows, so changing a date or a duration shifts
 * the results further down.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/seasons/views/SeasonControllers.h"
#include "liveops/seasons/views/SeasonNotifications.h"
#include "liveops/testing/SeasonTestSupport.h"
#include "liveops/testing/ViewTestDoubles.h"

namespace SeasonControllerTests
{

using namespace Vesk::Seasonality;
using namespace Vesk::Seasonality::Testing;
using namespace Vesk::Seasonality::Views;
using Engine::LogLevel;
using Vesk::Conditions::BoolActivationRule;

class SeasonControllerTest : public SeasonFixture
{
protected:
    template <class T> Engine::Ptr<T> Make(const std::string& name)
    {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(SeasonControllerTest, AResolverShowsTheFirstQualifyingSeasonAndKeepsAnEndedOneUntilAnotherQualifies)
{
    const auto featured = AddModuleID("featured");
    const auto boostID = AddModuleID("boost");
    auto boost = Engine::MakeObject<BattlePassPointsMultiplierSeasonModule>();
    boost->SetID(boostID);
    // Anchored to both ends without offsets, the window spans the whole season, so the boost is on
    // as soon as Autumn starts.
    boost->SetWindow({TimeAnchor::Start, {}}, {TimeAnchor::End, {}});
    boost->SetPointsMultiplier(3);
    // Spring runs from 1 to 10 January, Summer from 1 to 4 and Autumn from 5 to 8. Spring comes
    // first and overlaps both others, so it would win if the filter were ignored, and 4 January is
    // a day on which no season qualifies.
    AddDefinition("spring", {UniquePreset("Spring", Utc(2024, 1, 1), Days(9))});
    AddDefinition("summer", {UniquePreset("Summer", Utc(2024, 1, 1), Days(3))},
                  {Probe(featured, {}, {TimeAnchor::End, {}})});
    AddDefinition("autumn", {UniquePreset("Autumn", Utc(2024, 1, 5), Days(3))},
                  {Probe(featured, {}, {TimeAnchor::End, {}}), boost});
    StartManager();

    const auto holder = Engine::GameObject::Create("Season view");
    // Kept inactive until the components, toggle and filter are in place, so the controller
    // doesn't start resolving without its filter.
    holder->SetActive(false);
    const auto controller = holder->AddComponent<ResolverSeasonController>();
    const auto available = Make<PlainToggle>("Available");
    const auto states = Make<PlainStates>("States");
    const auto boostToggle = Make<PlainToggle>("Boost");
    const auto boostText = Make<Engine::Text>("Boost text");
    auto stateComponent = Engine::MakeObject<StateSeasonComponent>();
    stateComponent->SetState(states);
    auto boostComponent = Engine::MakeObject<BattlePassPointsMultiplierComponent>();
    boostComponent->SetID(boostID);
    boostComponent->SetModuleToggle(boostToggle);
    boostComponent->SetMultiplierText(boostText);
    controller->SetComponents({stateComponent, boostComponent});
    controller->SetAvailabilityToggle(available);
    auto filter = Engine::MakeObject<UniqueModuleSeasonFilter>();
    filter->Set(FilterRule::Contains, featured);
    controller->SetSeasonFilter(filter);
    holder->SetActive(true);

    ASSERT_NE(controller->Season(), nullptr);
    EXPECT_EQ(controller->Season()->ID()->ToString(), "Summer") << "Spring lacks the featured module";
    EXPECT_TRUE(available->State());
    EXPECT_EQ(states->CurrentState(), "InProgress");
    EXPECT_FALSE(boostToggle->State()) << "Summer has no boost";

    // Exactly Summer's end, 1 January plus three days, and the end moment already counts as ended.
    // Spring is still running but doesn't qualify, so Summer stays on view as unavailable.
    MoveClockTo(Utc(2024, 1, 4));
    EXPECT_EQ(controller->Season()->ID()->ToString(), "Summer");
    EXPECT_FALSE(available->State());
    EXPECT_EQ(states->CurrentState(), "Ended");

    // Autumn's first moment counts as running, so it replaces the ended Summer at once.
    MoveClockTo(Utc(2024, 1, 5));
    EXPECT_EQ(controller->Season()->ID()->ToString(), "Autumn");
    EXPECT_TRUE(available->State());
    EXPECT_TRUE(boostToggle->State()) << "a toggle switched off for one season comes back for the next";
    EXPECT_EQ(boostText->text(), "3");
}

TEST_F(SeasonControllerTest, ACompoundFilterNeedsEveryFilterAndItsNegationWithNoFiltersNeverPasses)
{
    const auto season = Engine::MakeObject<SeasonInstance>(
        SeasonPrototype(Engine::MakeObject<SeasonIdentifier>("Summer"), Utc(2024, 1, 1), Days(3)), nullptr);
    auto lacking = Engine::MakeObject<UniqueModuleSeasonFilter>();
    // The id is registered but the season has no such module, so this filter rejects it.
    lacking->Set(FilterRule::Contains, AddModuleID("absent"));
    struct Case
    {
        BoolActivationRule Rule;
        std::vector<Engine::Ptr<ISeasonFilter>> Filters;
        bool Passes;
    };
    // The rule applies to the combined result. An empty list passes, so its negation fails;
    // negating filter by filter would let the empty list pass under both rules.
    const std::vector<Case> cases = {{BoolActivationRule::IsTrue, {}, true},
                                     {BoolActivationRule::IsFalse, {}, false},
                                     {BoolActivationRule::IsTrue, {lacking}, false},
                                     {BoolActivationRule::IsFalse, {lacking}, true}};
    for (const Case& test : cases)
    {
        CompoundSeasonFilter compound;
        compound.SetActivationRule(test.Rule);
        compound.SetFilters(test.Filters);
        EXPECT_EQ(compound.Filter(*season), test.Passes) << static_cast<int>(test.Rule) << " " << test.Filters.size();
    }
}

TEST_F(SeasonControllerTest, RemindersComeBeforeTheEndOrAtATimedModulesStartAndAFailingConditionCountsAsMet)
{
    const auto sale = AddModuleID("sale");
    // Summer ends on 2 January at 12:00, and the sale opens half a day after the start, on 31
    // December at 12:00.
    AddDefinition("summer", {UniquePreset("Summer", Utc(2023, 12, 31), Days(2.5))},
                  {Probe(sale, {TimeAnchor::Start, Days(0.5)}, {TimeAnchor::End, {}})});
    SetClock(Utc(2024, 1, 1));
    StartManager();

    auto beforeEnd = Engine::MakeObject<EndOfSeasonNotificationScheduler>();
    Engine::DateTime when;
    // With the lead time left unset the reminder would fall on 31 December at 12:00, twelve hours
    // before the clock, so no time is given. A lead of one day gives 1 January at 12:00, which is
    // still ahead.
    EXPECT_FALSE(beforeEnd->GetNextNotificationTime(when)) << "two days before an end 36 hours away has passed";
    beforeEnd->SetTimeBeforeEndOfSeason(Days(1));
    ASSERT_TRUE(beforeEnd->GetNextNotificationTime(when));
    EXPECT_EQ(when, Utc(2024, 1, 1, 12).ToLocalTime());

    auto atStart = Engine::MakeObject<TimedSeasonModuleNotificationScheduler>();
    atStart->SetTimedSeasonModuleId(sale);
    auto preset = Engine::MakeObject<SeasonalityNotificationPreset>();
    preset->CustomDataPairs().Set("kind", "sale");
    preset->SetSeasonNotificationScheduler(atStart);
    // A condition that throws is treated as met: the reminder is still scheduled, and the
    // exception's text goes to the log.
    class Throwing final : public Vesk::Conditions::ICondition
    {
    public:
        bool Evaluate() override { throw std::runtime_error("no data"); }
    };
    preset->SetScheduleCondition(std::make_shared<Throwing>());
    Vesk::Notifications::ALocalNotificationPreset::CustomData data;
    // Fills data from the preset's custom pairs and returns an optional, which is empty when
    // nothing is to be scheduled. Unlike the end-of-season scheduler, this one hands back a start
    // that has already passed.
    const auto scheduled = preset->OnRescheduleRequest(data);
    ASSERT_TRUE(scheduled.has_value());
    EXPECT_EQ(scheduled->m_Type, Vesk::Notifications::ScheduleTypes::SingleByDateTime);
    EXPECT_EQ(scheduled->m_FirstTrigger.Value(), Utc(2023, 12, 31, 12).ToLocalTime())
        << "in the past: the service decides";
    EXPECT_EQ(data.at("kind"), "sale");
    EXPECT_TRUE(log().ContainsFragment("The schedule condition failed, the reminder is scheduled: no data"));

    // A condition that plainly answers false does stop the reminder, which sets it apart from one
    // that fails to answer.
    class Never final : public Vesk::Conditions::ICondition
    {
    public:
        bool Evaluate() override { return false; }
    };
    preset->SetScheduleCondition(std::make_shared<Never>());
    EXPECT_FALSE(preset->OnRescheduleRequest(data).has_value());
}

} // namespace SeasonControllerTests
