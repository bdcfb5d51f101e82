/*
 * Checks the arithmetic of the float and int variables on their own, with records set directly and
 * no manager involved. A float variable works out as (base + flat sum) * (1 + percentages / 100 +
 * fractions) * the product of the multipliers. An int variable is the base plus the sum of its
 * records, held within the range of `int32_t`.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "progression/modifiers/FloatModifiableVariable.h"
#include "progression/modifiers/IntModifiableVariable.h"

namespace ModifiableVariableTests
{

using Vesk::Modifiers::FloatModifiableVariable;
using Vesk::Modifiers::FloatModifierType;
using Vesk::Modifiers::IntModifiableVariable;

// Each case builds a fresh variable, so no record leaks from one row into the next.
TEST(FloatModifiableVariable, CombinesMultipliersPercentagesFractionsAndFlatValues)
{
    struct Record
    {
        float value;
        FloatModifierType type;
    };
    struct Case
    {
        const char* name;
        float base;
        std::vector<Record> records;
        float expected;
    };
    // The multiplier row traces as (10 + 5) * (1 + 0.5) * (2 * 3) = 135: flat values join the base
    // before anything scales it. In the row above it, 50 percent and the fraction 0.5 are summed
    // first, giving 10 * 2 = 20 and not 10 * 1.5 * 1.5 = 22.5.
    const Case cases[] = {
        {"no records", 0.2f, {}, 0.2f},
        {"flat", 0.2f, {{0.1f, FloatModifierType::Flat}}, 0.3f},
        {"flat then percentage",
         0.2f,
         {{0.1f, FloatModifierType::Flat}, {50.0f, FloatModifierType::AdditivePercentage}},
         0.45f},
        {"percentage and fraction add up",
         10.0f,
         {{50.0f, FloatModifierType::AdditivePercentage}, {0.5f, FloatModifierType::AdditiveFraction}},
         20.0f},
        {"multipliers multiply the whole",
         10.0f,
         {{2.0f, FloatModifierType::Multiplier},
          {3.0f, FloatModifierType::Multiplier},
          {5.0f, FloatModifierType::Flat},
          {0.5f, FloatModifierType::AdditiveFraction}},
         135.0f},
        {"a record of no known type changes nothing", 4.0f, {{9.0f, static_cast<FloatModifierType>(9)}}, 4.0f},
    };
    for (const Case& c : cases)
    {
        FloatModifiableVariable variable(c.base);
        int key = 0;
        // Every record gets its own key, since a repeated key would replace the earlier record
        // instead of stacking with it.
        for (const Record& record : c.records)
            variable.SetModifier(std::to_string(key++), record.value, record.type);
        EXPECT_FLOAT_EQ(variable.CurrentValue(), c.expected) << c.name;
        EXPECT_FLOAT_EQ(static_cast<float>(variable), c.expected) << c.name;
    }
}

TEST(FloatModifiableVariable, KeepsOneRecordPerKeyAndProviderAndRecomputesOnEveryChange)
{
    FloatModifiableVariable variable(1.0f);
    int provider = 0; // any address stands for a provider
    // Used only as an identity to file records under; the pointer must never be followed, as no
    // provider lives there.
    auto* source = reinterpret_cast<const Vesk::Modifiers::IModifierProvider*>(&provider);

    variable.SetModifier("boost", 1.0f, FloatModifierType::Flat);
    // Same key and no provider again, so 2 replaces 1. The next call has the same key but a
    // provider, which makes a second record: 1 + 2 + 4 = 7.
    variable.SetModifier("boost", 2.0f, FloatModifierType::Flat);
    variable.SetModifier("boost", source, 4.0f, FloatModifierType::Flat);
    EXPECT_EQ(variable.ModifierCount(), 2);
    EXPECT_FLOAT_EQ(variable.CurrentValue(), 7.0f);

    variable.SetBaseValue(2.0f);
    EXPECT_FLOAT_EQ(variable.CurrentValue(), 8.0f);
    // Removing by key alone takes the record set without a provider and leaves the provider's 4 in
    // place, so 2 + 4 = 6 remains.
    EXPECT_TRUE(variable.RemoveModifier("boost"));
    EXPECT_FALSE(variable.RemoveModifier("boost"));
    EXPECT_FLOAT_EQ(variable.CurrentValue(), 6.0f);
    EXPECT_EQ(variable.RemoveModifiersFrom(source), 1);
    EXPECT_FLOAT_EQ(variable.CurrentValue(), 2.0f);
}

TEST(IntModifiableVariable, AddsTheRecordsToTheBaseWithoutWrappingRound)
{
    IntModifiableVariable variable(3);
    variable.SetModifier("a", 2);
    variable.SetModifier("b", -4);
    EXPECT_EQ(static_cast<int32_t>(variable), 1);

    // The sum would be the maximum + 2 + 4; it has to stop at the maximum rather than turn
    // negative.
    variable.SetBaseValue(std::numeric_limits<int32_t>::max());
    variable.SetModifier("b", 4);
    EXPECT_EQ(variable.CurrentValue(), std::numeric_limits<int32_t>::max());
}

} // namespace ModifiableVariableTests
