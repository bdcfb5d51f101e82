/*
 * Puts a quest category into a known state and checks what each condition answers about it.
 * Prepare builds the category, runs its resets and then fills it with quests, and the table test
 * calls it once for each row. A row carries a factory instead of a finished condition, because the
 * category it must read does not exist until Prepare has run. The last test leaves the category
 * out and expects false from both conditions it tries.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "liveops/quests/QuestConditions.h"
#include "liveops/quests/QuestDataSO.h"
#include "liveops/quests/QuestGenerateStrategies.h"
#include "liveops/quests/tests/QuestSaveFixture.h"
#include "liveops/quests/tests/QuestTestDoubles.h"

namespace QuestConditionTests
{

using namespace Vesk::QuestSystem;
using namespace Vesk::QuestSystem::Testing;
using Rule = Vesk::Conditions::ComparisonActivationRule;
using Vesk::Conditions::ICondition;

// The category "daily" holds two current quests (one of them finished unless all are) and two archived ones.
class QuestConditionTest : public QuestSaveFixture
{
protected:
    // Leaves four quests behind: indexes 0 and 1 archived, 2 and 3 current. The resets come first,
    // so the quests they may generate cannot mix with these four.
    void Prepare(bool allFinished, int resets, bool withDefinitions)
    {
        category = Engine::MakeObject<TestQuestCategory>();
        category->SetSaveID("daily");
        category->SetQuests(withDefinitions ? QuestDefinitionList{dailyA, dailyB} : QuestDefinitionList{});
        category->SetClearingStrategy(QuestClearingStrategy::ClearAllIncludingArchive);
        category->SetGenerateStrategyContext(Engine::MakeObject<QuestAmountGenerateStrategyContext>(1));
        data = Engine::MakeObject<Vesk::QuestSystem::Data::QuestDataSO>();
        category->InitializeWhenUnlocked(data);
        for (int reset = 0; reset < resets; ++reset)
            category->ResetQuests();
        // Both lists are emptied after the resets, but the reset count has to survive this: the
        // row with three resets still expects a count of at least 3.
        category->ClearCurrentQuests();
        category->ClearQuestArchive();
        QuestInstanceList quests;
        for (int index = 0; index < 4; ++index)
            quests.push_back(dailyC->CreateInstance());
        category->AddQuests(quests);
        // Picks by pointer identity, since all four quests come from the same definition. The
        // local list keeps all four, so indexes 2 and 3 below still name the current ones.
        category->ArchiveQuests([&quests](const AQuestCategoryDefinition::QuestPtr& quest) {
            return quest == quests[0] || quest == quests[1];
        });
        // Starting at 2 finishes both current quests; starting at 3 leaves quest 2 unfinished. Two
        // advances per quest have to be enough to finish it, or the row with every quest finished
        // would fail.
        for (int index = allFinished ? 2 : 3; index < 4; ++index)
        {
            const auto counter = std::dynamic_pointer_cast<CounterQuest>(quests[index]);
            counter->Advance();
            counter->Advance();
        }
    }
    void TearDown() override
    {
        // The category is null in a test that never calls Prepare, such as the last one here.
        if (category != nullptr)
            category->Destroy();
        QuestSaveFixture::TearDown();
    }

    Engine::Ptr<TestQuestCategory> category;
    Engine::Ptr<Vesk::QuestSystem::Data::QuestDataSO> data;
};

TEST_F(QuestConditionTest, EachConditionReadsItsCategory)
{
    using Make = std::function<Engine::Ptr<ICondition>(const QuestCategoryPtr&)>;
    // The flag is captured by value because the returned factory outlives this call. With two
    // current and two archived quests, the total is 2 without the archive, which passes the limit
    // of 3, and 4 with it, which does not.
    const auto totalBelowThree = [](bool countArchived) {
        return Make([countArchived](const QuestCategoryPtr& target) {
            auto condition = Engine::MakeObject<QuestAmountLimitCondition>();
            condition->SetTotalLimit(true, 3, Rule::LessThan, countArchived);
            condition->SetCategory(target);
            return condition;
        });
    };
    const auto activeBelowOne = Make([](const QuestCategoryPtr& target) {
        auto condition = Engine::MakeObject<QuestAmountLimitCondition>();
        condition->SetActiveLimit(true, 1, Rule::LessThan);
        // Four quests are always below 10, so the active limit alone decides the result: one
        // unfinished quest is not below 1, none is. A passing total must not outweigh a failing
        // active limit.
        condition->SetTotalLimit(true, 10, Rule::LessThan, true);
        condition->SetCategory(target);
        return condition;
    });
    const auto noLimit = Make([](const QuestCategoryPtr& target) {
        auto condition = Engine::MakeObject<QuestAmountLimitCondition>();
        // Four is not less than 0, so this condition can be true only if the switched-off limit is
        // ignored.
        condition->SetTotalLimit(false, 0, Rule::LessThan, true);
        condition->SetCategory(target);
        return condition;
    });
    const auto resetsAtLeastThree = Make([](const QuestCategoryPtr& target) {
        auto condition = Engine::MakeObject<CategoryResetsCountCondition>();
        condition->SetCount(3);
        // The bound is inclusive: three resets satisfy it and two do not.
        condition->SetActivationRule(Rule::GreaterOrEqualsTo);
        condition->SetCategory(target);
        return condition;
    });
    const auto twoCurrent = Make([](const QuestCategoryPtr& target) {
        auto condition = Engine::MakeObject<CurrentQuestsCondition>();
        condition->SetCount(2);
        // An exact match shows that archived quests are left out, as they would bring the count to
        // 4, and that the finished current quest is still counted.
        condition->SetActivationRule(Rule::EqualsTo);
        condition->SetCategory(target);
        return condition;
    });
    struct Case
    {
        const char* name;
        Make make;
        bool allFinished;
        int resets;
        bool withDefinitions;
        bool expected;
    };
    const Case cases[] = {
        {"total below 3 without the archive", totalBelowThree(false), false, 0, true, true},
        {"total below 3 with the archive", totalBelowThree(true), false, 0, true, false},
        {"no limit switched on", noLimit, false, 0, true, true},
        {"active below 1 with an unfinished quest", activeBelowOne, false, 0, true, false},
        {"active below 1 with every quest finished", activeBelowOne, true, 0, true, true},
        {"resets at least 3 after two", resetsAtLeastThree, false, 2, true, false},
        {"resets at least 3 after three", resetsAtLeastThree, false, 3, true, true},
        {"resets without definitions do not count", resetsAtLeastThree, false, 3, false, false},
        {"two current quests", twoCurrent, false, 0, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Prepare(c.allFinished, c.resets, c.withDefinitions);
        // The condition is made after Prepare so that it receives the category built for this row.
        EXPECT_EQ(c.make(category)->Evaluate(), c.expected);
    }
}

TEST_F(QuestConditionTest, AConditionWithoutItsCategoryIsFalseAndSaysSo)
{
    EXPECT_FALSE(Engine::MakeObject<QuestAmountLimitCondition>()->Evaluate());
    auto resets = Engine::MakeObject<CategoryResetsCountCondition>();
    // A count is set but no category, so the false result must come with the error checked below.
    resets->SetCount(1);
    EXPECT_FALSE(resets->Evaluate());
    EXPECT_TRUE(WasLogged(Engine::LogLevel::Error, "CategoryResetsCountCondition has no category"));
}

} // namespace QuestConditionTests
