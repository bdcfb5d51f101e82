/*
 * Checks the rule comparison directly, then through a small condition whose value can be missing,
 * and finally through the asset reader. The condition keeps its value in a public optional, so a
 * test can switch between a failed and a successful read without any other setup.
 */
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/EngineFixture.h"
#include "progression/conditions/AIntCondition.h"
#include "progression/conditions/ComparisonActivationRuleExtension.h"

namespace ComparingConditionTests
{

using Vesk::Conditions::AIntCondition;
using Vesk::Conditions::ComparisonActivationRule;
using Vesk::Conditions::ComparisonActivationRuleExtension::CompareValues;

// A condition over a value that may be missing.
class ReadingCondition : public AIntCondition
{
public:
    std::optional<int32_t> read;
    bool TryGetValue(int32_t& value) override
    {
        // Writes 0 even when nothing is there, as the base class asks for the default on failure;
        // only the return value tells the two cases apart.
        value = read.value_or(0);
        return read.has_value();
    }
};

TEST(CompareValues, AppliesEachRuleWithTheValueOnTheLeft)
{
    // Expected results for left < right, left == right, left > right.
    struct Case
    {
        ComparisonActivationRule rule;
        bool less, equal, greater;
    };
    // One row per rule, so a rule added to the enum needs a row here too.
    const Case cases[] = {
        {ComparisonActivationRule::GreaterOrEqualsTo, false, true, true},
        {ComparisonActivationRule::GreaterThan, false, false, true},
        {ComparisonActivationRule::EqualsTo, false, true, false},
        {ComparisonActivationRule::LessOrEqualsTo, true, true, false},
        {ComparisonActivationRule::LessThan, true, false, false},
        {ComparisonActivationRule::NotEqualsTo, true, false, true},
    };
    for (const Case& c : cases)
    {
        // Names the rule's number in a failure message, since all rows share the same three
        // checks.
        SCOPED_TRACE(static_cast<int>(c.rule));
        EXPECT_EQ(CompareValues(c.rule, 1, 2), c.less);
        EXPECT_EQ(CompareValues(c.rule, 2, 2), c.equal);
        EXPECT_EQ(CompareValues(c.rule, 3, 2), c.greater);
    }
}

TEST(CompareValues, AnyOtherRuleIsOutOfRangeAndAnEmptyComparerFallsBackToTheNaturalOrder)
{
    // 6 and -1 lie just outside the defined range of 0 to 5, so no case of the switch matches and
    // ThrowUnknownRule is reached.
    EXPECT_THROW(CompareValues(static_cast<ComparisonActivationRule>(6), 1, 1), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(CompareValues(static_cast<ComparisonActivationRule>(-1), 1, 1), Engine::ArgumentOutOfRangeException);

    const std::function<int(const int&, const int&)> reversed = [](const int& a, const int& b) { return b - a; };
    // The reversed comparer gives 2 - 1 = 1, which is above 0, so GreaterThan holds although 1 is
    // less than 2.
    EXPECT_TRUE(CompareValues(ComparisonActivationRule::GreaterThan, 1, 2, reversed));
    const std::function<int(const int&, const int&)> none;
    // An empty std::function converts to false, so the natural order is used, and 1 > 2 is false.
    EXPECT_FALSE(CompareValues(ComparisonActivationRule::GreaterThan, 1, 2, none));
}

TEST(ComparingCondition, IsFalseWhenTheValueCannotBeReadWhateverTheRule)
{
    ReadingCondition condition;
    // 0 <= 0 would hold for the default value the failed read leaves.
    condition.SetActivationRule(ComparisonActivationRule::LessOrEqualsTo);
    EXPECT_FALSE(condition.Evaluate());

    condition.read = 0;
    EXPECT_TRUE(condition.Evaluate());
    // 0 <= -1 is false, whereas -1 <= 0 would be true, so this also pins the read value to the
    // left side.
    condition.SetActivationValue(-1);
    EXPECT_FALSE(condition.Evaluate());
}

using ComparingConditionReadTest = Engine::EngineFixture;

TEST_F(ComparingConditionReadTest, ReadsRuleAndValueAndKeepsTheRuleOnANumberThatIsNoRule)
{
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(dataFolder(), &registry);
    Engine::AssetLoadContext context(database, registry, "conditions/Owner.json", nullptr);

    ReadingCondition condition;
    context.ReadFieldsOf(condition, Engine::Json{{"_ActivationRule", 4}, {"_ActivationValue", 10}});
    EXPECT_EQ(condition.ActivationRule(), ComparisonActivationRule::LessThan);
    EXPECT_EQ(condition.ActivationValue(), 10);
    EXPECT_EQ(context.NonFatalErrorCount(), 0);

    context.ReadFieldsOf(condition, Engine::Json{{"_ActivationRule", 6}});
    EXPECT_EQ(condition.ActivationRule(), ComparisonActivationRule::LessThan);
    // The context counts errors across reads: none after the first, one after this.
    EXPECT_EQ(context.NonFatalErrorCount(), 1);
    EXPECT_TRUE(log().ContainsFragment("'_ActivationRule' is not a comparison rule"));
    // So evaluating authored data never throws.
    condition.read = 3;
    // The second read had no "_ActivationValue", so 10 is still in place and 3 < 10 holds under
    // LessThan.
    EXPECT_TRUE(condition.Evaluate());
}

} // namespace ComparingConditionTests
