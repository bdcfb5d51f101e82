/*
 * Runs the quest generating strategies directly on small sets of definitions and compares the ids
 * of the quests they return. The amount to make comes from a context object or from the strategy's
 * own setting, and both ways are covered. Where the choice is random, the tests check sizes,
 * sorted ids or membership instead of a fixed order. When a strategy cannot deliver what was
 * asked, it is expected to return a shorter or empty list and log the reason, not to fail.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "liveops/quests/QuestGenerateStrategies.h"
#include "liveops/quests/tests/QuestTestDoubles.h"
#include "platform/testing/LogCapture.h"

namespace
{

using namespace Vesk::QuestSystem;
using namespace Vesk::QuestSystem::Testing;

// Keeps the order of generation, which matters for the strategies with a fixed order. Each quest
// is dereferenced, so the list must hold no null entries.
std::vector<std::string> GeneratedIds(const QuestInstanceList& quests)
{
    std::vector<std::string> ids;
    for (const auto& quest : quests)
        ids.push_back(quest->Definition()->UniqueID());
    return ids;
}

// Returns the base instance type, so the result fits straight into the quest lists a context
// takes.
Engine::Ptr<AQuestInstance> QuestOf(const Engine::Ptr<CounterQuestDefinition>& definition)
{
    return definition->CreateInstance();
}

// Engagement time is not registered here; quests log that they were received at 0.
class QuestGenerateStrategyTest : public Engine::LogCaptureTest
{
protected:
    Engine::Ptr<CounterQuestDefinition> a = MakeCounterDefinition("A"), b = MakeCounterDefinition("B"),
                                        c = MakeCounterDefinition("C");
    // Must stay below a, b and c, because members are initialized in declaration order and this
    // list copies their pointers.
    QuestDefinitionList all{a, b, c};

    bool Logged(const std::string& text) { return log().ContainsFragment(text); }
};

TEST_F(QuestGenerateStrategyTest, RandomUsesEveryDefinitionOncePerPass)
{
    RandomQuestGenerateStrategy strategy;
    strategy.SetGenerateAmount(3);
    // One draw could satisfy the checks by luck, hence ten rounds. Three quests from two
    // definitions means the first two differ, using up a pass, and the third starts a new pass and
    // may be either.
    for (int round = 0; round < 10; ++round)
    {
        auto ids = GeneratedIds(strategy.GenerateQuests({a, b}, nullptr));
        ASSERT_EQ(ids.size(), 3u);
        EXPECT_NE(ids[0], ids[1]);
        EXPECT_TRUE(ids[2] == "A" || ids[2] == "B");
    }
}

TEST_F(QuestGenerateStrategyTest, RandomTakesTheContextAmountAndStopsWithoutQuests)
{
    RandomQuestGenerateStrategy strategy;
    // A context amount of 0 is a valid request and gives an empty list.
    EXPECT_TRUE(strategy.GenerateQuests(all, std::make_shared<QuestAmountGenerateStrategyContext>(0)).empty());

    // Neither definition will create a quest now, so the strategy has to give up and log instead
    // of trying forever to reach 2.
    a->Creates = false;
    b->Creates = false;
    strategy.SetGenerateAmount(2);
    EXPECT_TRUE(strategy.GenerateQuests({a, b}, nullptr).empty());
    EXPECT_TRUE(Logged("Not enough quest definitions!"));
}

TEST_F(QuestGenerateStrategyTest, UniqueSkipsCurrentAndOptionallyArchivedQuests)
{
    UniqueRandomQuestGenerateStrategy strategy;
    auto context = std::make_shared<UniqueQuestAmountGenerateStrategyContext>(2);
    // With A active, two of the three definitions remain, and asking for 2 must return exactly
    // those. The ids are sorted because their order is random.
    context->SetActiveQuests({QuestOf(a)});
    auto ids = GeneratedIds(strategy.GenerateQuests(all, context));
    std::ranges::sort(ids);
    EXPECT_EQ(ids, (std::vector<std::string>{"B", "C"}));

    context->SetActiveQuests({});
    // A and B are now archived instead of active. With the archive included only C is left, so a
    // request for 2 yields one quest and a log entry.
    context->SetArchivedQuests(QuestInstanceList{QuestOf(a), QuestOf(b)});
    strategy.SetIncludeArchivedQuests(true);
    EXPECT_EQ(GeneratedIds(strategy.GenerateQuests(all, context)), std::vector<std::string>{"C"});
    EXPECT_TRUE(Logged("Not enough unique quest definitions!"));

    // The same context without the archive check makes all three definitions eligible again,
    // enough for the full 2.
    strategy.SetIncludeArchivedQuests(false);
    EXPECT_EQ(strategy.GenerateQuests(all, context).size(), 2u);
}

TEST_F(QuestGenerateStrategyTest, UniqueWithoutItsContextLogsAndUsesItsOwnAmount)
{
    UniqueRandomQuestGenerateStrategy strategy;
    strategy.SetGenerateAmount(2);
    struct Case
    {
        Engine::Ptr<IQuestGenerateStrategyContext> context;
        std::string typeName;
    };
    // Covers a missing context and one of an unsupported type. The second asks for 3, yet 2 quests
    // are expected, so its amount is ignored in favour of the strategy's own.
    for (const Case& entry : {Case{nullptr, "none"}, Case{std::make_shared<QuestAmountGenerateStrategyContext>(3),
                                                          "QuestAmountGenerateStrategyContext"}})
    {
        EXPECT_EQ(strategy.GenerateQuests(all, entry.context).size(), 2u);
        EXPECT_TRUE(Logged("UniqueRandomQuestGenerateStrategy does not support context of type " + entry.typeName));
    }
}

TEST_F(QuestGenerateStrategyTest, SpecificMakesItsAvailableDefinitionsInOrder)
{
    const auto d1 = MakeCounterDefinition("D1"), d2 = MakeCounterDefinition("D2"), d3 = MakeCounterDefinition("D3");
    // A definition whose condition is false is skipped, and the others keep their order. The
    // result holds none of the definitions passed to GenerateQuests, as this strategy works from
    // its own list.
    d2->SetCondition(std::make_shared<FixedCondition>(false));
    SpecificQuestGenerateStrategy strategy;
    strategy.SetQuests({d1, d2, d3});
    EXPECT_EQ(GeneratedIds(strategy.GenerateQuests(all, nullptr)), (std::vector<std::string>{"D1", "D3"}));
}

TEST_F(QuestGenerateStrategyTest, ConditionalUsesTheFirstMatchElseTheDefault)
{
    auto specific = [](const Engine::Ptr<CounterQuestDefinition>& definition) {
        auto strategy = Engine::MakeObject<SpecificQuestGenerateStrategy>();
        strategy->SetQuests({definition});
        return strategy;
    };
    ConditionalQuestGenerateStrategy strategy;
    // With no conditional entries set, the default strategy is used and makes C.
    strategy.SetDefaultStrategy(specific(c));
    EXPECT_EQ(GeneratedIds(strategy.GenerateQuests(all, nullptr)), std::vector<std::string>{"C"});

    // The first entry's condition is false, so it is passed over. An entry with a null condition
    // counts as a match, so B is made and the default is not reached.
    strategy.SetStrategies({{std::make_shared<FixedCondition>(false), specific(a)}, {nullptr, specific(b)}});
    EXPECT_EQ(GeneratedIds(strategy.GenerateQuests(all, nullptr)), std::vector<std::string>{"B"});

    // This entry matches but has no strategy. The default, still set to make C, does not step in:
    // the result is empty and the gap is logged.
    strategy.SetStrategies({{nullptr, nullptr}});
    EXPECT_TRUE(strategy.GenerateQuests(all, nullptr).empty());
    EXPECT_TRUE(Logged("holds no strategy"));
}

} // namespace
