/*
 * Checks how item results become a condition's answer: GetValue combines the items by match type,
 * and Evaluate passes that value through the activation rule. Small conditions defined here supply
 * the values. The last cases read both settings from JSON, where an unknown number is a non-fatal
 * error: an unknown rule is dropped and the default stays, while an unknown match type is kept and
 * makes the value true.
 */
#include "utils/conditions/ACompoundCondition.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/EngineFixture.h"

namespace Vesk::Conditions
{
namespace
{

// Held through a pointer, so an entry in a list of flags can be null and count as missing.
class Flag : public Engine::Object
{
public:
    explicit Flag(bool initial) : value(initial) {}
    bool value;
};

// Items that may be missing, so the missing-item rules show.
class FlagsCondition : public ACompoundCondition<Engine::Ptr<Flag>>
{
public:
    std::vector<Engine::Ptr<Flag>> flags;
    // Counts the items that reach EvaluationMethod; null items are skipped before that and do not
    // add to it.
    int asked = 0;

protected:
    // The span points into the vector, so flags must not be resized while GetValue walks it.
    std::span<const Engine::Ptr<Flag>> EvaluationCollection() override { return flags; }
    bool EvaluationMethod(const Engine::Ptr<Flag>& item) override
    {
        ++asked;
        // Needs no null check, because GetValue filters missing items out before calling.
        return item->value;
    }
};

// 1 = a passing item, 0 = a failing item, -1 = a missing item.
std::vector<Engine::Ptr<Flag>> Flags(std::initializer_list<int> pattern)
{
    std::vector<Engine::Ptr<Flag>> flags;
    for (int entry : pattern)
        flags.push_back(entry < 0 ? nullptr : Engine::MakeObject<Flag>(entry == 1));
    return flags;
}

TEST(CompoundCondition, CombinesItemsByMatchTypeWithMissingItemsPassingAllAndFailingAny)
{
    struct Case
    {
        const char* name;
        ListConditionMatchType matchType;
        // The braces in the table initialize this member directly, so its backing array lives as
        // long as the table. A list assigned later would dangle.
        std::initializer_list<int> items;
        bool expected;
    };
    // The last row pairs match type 5 with a failing item, so its true result can only come from
    // the fallback after the switch.
    const Case cases[] = {
        {"All of nothing", ListConditionMatchType::All, {}, true},
        {"Any of nothing", ListConditionMatchType::Any, {}, false},
        {"All passing", ListConditionMatchType::All, {1, 1}, true},
        {"All with a failing item", ListConditionMatchType::All, {1, 0}, false},
        {"All with a missing item", ListConditionMatchType::All, {1, -1}, true},
        {"Any with a passing item", ListConditionMatchType::Any, {0, 1}, true},
        {"Any of failing items", ListConditionMatchType::Any, {0, 0}, false},
        {"Any of a missing item", ListConditionMatchType::Any, {-1}, false},
        {"Unknown match type", static_cast<ListConditionMatchType>(5), {0}, true},
    };
    for (const Case& c : cases)
    {
        // A new condition per row keeps the default rule IsTrue, under which Evaluate returns the
        // combined value unchanged.
        FlagsCondition condition;
        condition.SetMatchType(c.matchType);
        condition.flags = Flags(c.items);
        EXPECT_EQ(condition.Evaluate(), c.expected) << c.name;
    }
}

TEST(CompoundCondition, StopsAtTheFirstItemThatDecides)
{
    FlagsCondition all;
    all.flags = Flags({1, 0, 1});
    EXPECT_FALSE(all.GetValue());
    // Under the default All, the first item passes, the second fails and settles the answer, and
    // the third is never asked.
    EXPECT_EQ(all.asked, 2);

    FlagsCondition any;
    any.SetMatchType(ListConditionMatchType::Any);
    any.flags = Flags({0, 1, 0});
    EXPECT_TRUE(any.GetValue());
    // The mirror case: the first item fails, the second passes and settles Any.
    EXPECT_EQ(any.asked, 2);
}

// Returns a set value, so the rule is tested without any item logic.
class FixedBoolCondition : public ABoolCondition
{
public:
    bool value = false;
    bool GetValue() override { return value; }
};

TEST(BoolCondition, TheActivationRuleJudgesTheValue)
{
    struct Case
    {
        BoolActivationRule rule;
        bool value;
        bool expected;
    };
    const Case cases[] = {
        {BoolActivationRule::IsTrue, true, true},
        {BoolActivationRule::IsTrue, false, false},
        {BoolActivationRule::IsFalse, true, false},
        {BoolActivationRule::IsFalse, false, true},
    };
    for (const Case& c : cases)
    {
        FixedBoolCondition condition;
        condition.SetActivationRule(c.rule);
        condition.value = c.value;
        // The cast is needed because a scoped enum does not convert to a number by itself.
        EXPECT_EQ(condition.Evaluate(), c.expected) << static_cast<int>(c.rule) << " " << c.value;
    }

    // A compound condition's combined value goes through the rule too: IsFalse over Any of nothing holds.
    FlagsCondition noneOf;
    noneOf.SetMatchType(ListConditionMatchType::Any);
    noneOf.SetActivationRule(BoolActivationRule::IsFalse);
    EXPECT_TRUE(noneOf.Evaluate());
    noneOf.flags = Flags({1});
    // The passing item makes Any true, which IsFalse turns into false.
    EXPECT_FALSE(noneOf.Evaluate());
}

using CompoundConditionReadTest = Engine::EngineFixture;

TEST_F(CompoundConditionReadTest, ReadsTheActivationRuleAndKeepsItOnANumberThatIsNoRule)
{
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(dataFolder(), &registry);
    Engine::AssetLoadContext context(database, registry, "conditions/Owner.json", nullptr);

    FlagsCondition negated;
    // The two ones mean different things: IsFalse for the rule and Any for the match type.
    context.ReadFieldsOf(negated, Engine::Json{{"_ActivationRule", 1}, {"_MatchType", 1}});
    EXPECT_EQ(negated.ActivationRule(), BoolActivationRule::IsFalse);
    EXPECT_EQ(negated.MatchType(), ListConditionMatchType::Any);

    FlagsCondition unknown;
    context.ReadFieldsOf(unknown, Engine::Json{{"_ActivationRule", 2}});
    EXPECT_EQ(unknown.ActivationRule(), BoolActivationRule::IsTrue);
    // The context is shared with the first read, so a count of 1 also shows that the valid fields,
    // and the match type absent from the second read, raised no error.
    EXPECT_EQ(context.NonFatalErrorCount(), 1);
    EXPECT_TRUE(log().ContainsFragment("'_ActivationRule' is not a bool activation rule"));
}

TEST_F(CompoundConditionReadTest, ReadsTheMatchTypeAndReportsAnUnknownOne)
{
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(dataFolder(), &registry);
    Engine::AssetLoadContext context(database, registry, "conditions/Owner.json", nullptr);

    FlagsCondition any;
    context.ReadFieldsOf(any, Engine::Json{{"_MatchType", 1}});
    EXPECT_EQ(any.MatchType(), ListConditionMatchType::Any);
    EXPECT_EQ(context.NonFatalErrorCount(), 0);

    FlagsCondition unknown;
    context.ReadFieldsOf(unknown, Engine::Json{{"_MatchType", 7}});
    EXPECT_EQ(context.NonFatalErrorCount(), 1);
    EXPECT_TRUE(log().ContainsFragment("'_MatchType' is not a match type"));
    // The number 7 stays in the condition, matches no case of the switch and so gives true, which
    // the default rule keeps.
    EXPECT_TRUE(unknown.Evaluate());
}

} // namespace
} // namespace Vesk::Conditions
