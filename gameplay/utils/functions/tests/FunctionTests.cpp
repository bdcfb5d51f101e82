/*
 * Checks the curves, the growth function, the range lookup, the conversion to whole amounts and
 * the reading from JSON. Small builders make functions, pieces, segments and stages in code, and
 * tables of cases carry a name or the input into the failure message. The plain tests need no
 * engine set up, while the two fixtures supply the log and, for reading, an asset database and the
 * registered types.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/testing/ContentFixture.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/utils/functions/FunctionResults.h"
#include "gameplay/utils/functions/LinearFunction.h"
#include "gameplay/utils/functions/MultiValueGrowthFunction.h"
#include "gameplay/utils/functions/PiecewiseContinuousLinearFunction.h"
#include "gameplay/utils/functions/PiecewiseFunction.h"
#include "gameplay/utils/functions/PowerFunction.h"
#include "gameplay/utils/functions/RangeListElement.h"
#include "gameplay/utils/functions/RangeListExtensions.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/AllocationCounter.h"
#include "platform/testing/EngineFixture.h"

namespace Cogfront::FunctionTests
{
namespace
{

using AdditionType = MultiValueGrowthFunctionEntry::AdditionType;
using Segment = PiecewiseContinuousLinearFunction::SegmentEntry;
constexpr float INF = std::numeric_limits<float>::infinity();
// Equal to nothing, itself included, so results that may be NaN are checked with std::isnan or
// SameBits.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

Engine::Ptr<LinearFunction> Linear(float increment, float shift)
{
    auto function = Engine::MakeObject<LinearFunction>();
    function->m_Increment = increment;
    function->m_YShift = shift;
    return function;
}

// A null function is allowed and makes a piece that evaluates to 0.
Engine::Ptr<PiecewiseFunction::FunctionEntry> Piece(float rangeTo, Engine::Ptr<AFunction> function)
{
    auto entry = Engine::MakeObject<PiecewiseFunction::FunctionEntry>();
    entry->SetRangeTo(rangeTo);
    entry->m_Function = std::move(function);
    return entry;
}

Engine::Ptr<Segment> MakeSegment(float from, float increment)
{
    auto segment = Engine::MakeObject<Segment>(from);
    segment->m_Increment = increment;
    return segment;
}

// Stores the one rate in all three rate fields, so that it counts whichever kind is chosen; a
// stage without a bound is open-ended.
Engine::Ptr<MultiValueGrowthFunctionEntry> Stage(AdditionType type, float rate, float rangeTo = INF)
{
    auto entry = Engine::MakeObject<MultiValueGrowthFunctionEntry>();
    entry->m_CurrentType = type;
    entry->m_Increment = rate;
    entry->m_BaseValueMultiplier = rate;
    entry->m_Multiplier = rate;
    entry->SetRangeTo(rangeTo);
    return entry;
}

// The start is what the one-argument Evaluate grows from; the entries must come in ascending order
// of their bounds, as nothing sorts them.
Engine::Ptr<MultiValueGrowthFunction> Growth(float start,
                                             std::vector<Engine::Ptr<MultiValueGrowthFunctionEntry>> entries)
{
    auto growth = Engine::MakeObject<MultiValueGrowthFunction>();
    growth->m_StartValue = start;
    growth->m_Entries = std::move(entries);
    return growth;
}

// The products one by one, as the multiplying kind is defined.
float PlainProducts(float value, float multiplier, int times)
{
    for (int i = 0; i < times; ++i)
        value *= multiplier;
    return value;
}

// Stricter than == in telling 0 from -0, and looser in taking any two NaNs as equal whatever their
// bits.
bool SameBits(float a, float b)
{
    return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b) || (std::isnan(a) && std::isnan(b));
}

TEST(FunctionTest, TheFunctionsGiveTheirAuthoredCurves)
{
    PiecewiseContinuousLinearFunction continuous;
    continuous.m_YShift = 5.0f;
    PiecewiseContinuousLinearFunction emptyContinuous;
    emptyContinuous.m_YShift = 7.0f;
    // The second start must continue the first slope: at 10 the value is 5 + 10 × 2 = 25.
    continuous.m_Segments = {MakeSegment(0.0f, 2.0f), MakeSegment(10.0f, 1.0f)};
    PiecewiseFunction pieces;
    // The middle piece is the constant 100, so it shows at once which piece was picked. The last
    // one doubles x as it stands: 35 gives 70, not a value counted from a bound.
    pieces.m_Functions = {Piece(10.0f, Linear(1.0f, 0.0f)), Piece(20.0f, Linear(0.0f, 100.0f)),
                          Piece(30.0f, Linear(2.0f, 0.0f))};
    PiecewiseFunction emptyPieces;
    PowerFunction power;
    // 16 to the power 0.5 is 4, and 4 × 3 + 1 = 13.
    power.m_Power = 0.5f;
    power.m_Multiplier = 3.0f;
    power.m_Shift = 1.0f;
    // The power stays at its default 0, so even x = 0 gives 1 × 2 = 2.
    PowerFunction zeroPower;
    zeroPower.m_Multiplier = 2.0f;

    struct Case
    {
        const char* name;
        // A reference, since AFunction is abstract and cannot be held by value; the functions
        // above outlive the table.
        const AFunction& function;
        float x;
        float expected;
    };
    const Case cases[] = {
        {"continuous below the first start", continuous, -1.0f, 5.0f},
        {"continuous at the second start", continuous, 10.0f, 25.0f},
        {"continuous in the last segment", continuous, 15.0f, 30.0f},
        {"continuous without segments", emptyContinuous, 3.0f, 7.0f},
        {"piecewise on a bound: the lower entry", pieces, 10.0f, 10.0f},
        {"piecewise inside the second entry", pieces, 15.0f, 100.0f},
        {"piecewise past the last bound: the last entry at x", pieces, 35.0f, 70.0f},
        {"piecewise without entries", emptyPieces, 4.0f, 0.0f},
        {"power", power, 16.0f, 13.0f},
        {"power 0 at 0", zeroPower, 0.0f, 2.0f},
    };
    // Exact equality works because the expected values and the steps towards them are small
    // numbers that a float holds exactly.
    for (const Case& c : cases)
        EXPECT_EQ(c.function.Evaluate(c.x), c.expected) << c.name;
    EXPECT_TRUE(std::isnan(power.Evaluate(-4.0f))) << "a negative x under a fractional power";

    // An x of 3 belongs to the empty first piece, and the lookup must stop there rather than go on
    // to the next piece, which would give 4.
    PiecewiseFunction withHole;
    withHole.m_Functions = {Piece(10.0f, nullptr), Piece(INF, Linear(1.0f, 1.0f))};
    EXPECT_EQ(withHole.Evaluate(3.0f), 0.0f) << "an entry without a function gives 0";
    EXPECT_EQ(withHole.Evaluate(30.0f), 31.0f);
}

TEST(FunctionTest, TheGrowthFunctionGrowsOverItsStages)
{
    const auto doubling = Growth(100.0f, {Stage(AdditionType::Multiplier, 2.0f)});
    // From 10, the first stage adds 3 per index up to 2, which makes 16. The second adds 0.5 × 10
    // = 5 per index up to 5, so index 4 gives 26 and index 5 gives 31, where growth ends.
    const auto bounded = Growth(10.0f, {Stage(AdditionType::SimpleIncrement, 3.0f, 2.0f),
                                        Stage(AdditionType::BaseValueMultiplier, 0.5f, 5.0f)});
    // At index -2 the span is -2 and the additive kind takes it as it is: 10 - 2 × 2 = 6. The
    // multiplying kind skips such a span, so there the base is left alone.
    const auto decreasing = Growth(10.0f, {Stage(AdditionType::SimpleIncrement, 2.0f)});
    const auto empty = Growth(42.0f, {});

    struct Case
    {
        const char* name;
        const Engine::Ptr<MultiValueGrowthFunction>& growth;
        float index;
        float expected;
    };
    const Case cases[] = {
        {"multiplier at 0", doubling, 0.0f, 100.0f},
        {"multiplier at 0.5: one started unit", doubling, 0.5f, 200.0f},
        {"multiplier at 1", doubling, 1.0f, 200.0f},
        {"multiplier at 2", doubling, 2.0f, 400.0f},
        {"multiplier at 2.1: three started units", doubling, 2.1f, 800.0f},
        {"multiplier below 0 leaves the base", doubling, -3.0f, 100.0f},
        {"inside the first stage", bounded, 1.0f, 13.0f},
        {"second stage adds from the base value", bounded, 4.0f, 26.0f},
        {"at the last bound", bounded, 5.0f, 31.0f},
        {"past the last bound no longer grows", bounded, 50.0f, 31.0f},
        {"an additive first stage below 0", decreasing, -2.0f, 6.0f},
        {"no stages", empty, 9.0f, 42.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.growth->Evaluate(c.index), c.expected) << c.name;
    // The base passed in replaces the start value in the multiplier of the second stage as well:
    // 100 + 2 × 3 + 2 × (0.5 × 100) = 206.
    EXPECT_EQ(bounded->Evaluate(100.0f, 4.0f), 206.0f) << "the base value passed in";
}

// Under an unbounded stage a huge index (a saved level) ends as soon as the products settle, with the value the
// products one by one give.
TEST(FunctionTest, ManyMultiplicationsEndOnceTheyCannotChangeTheValue)
{
    // The multipliers cover growth, decay, swinging signs, no change, zero, the infinities and
    // NaN, each of which settles in its own way or not at all.
    const float multipliers[] = {2.0f, 0.5f, -2.0f, -0.5f, 1.0f, -1.0f, 0.0f, INF, -INF, NaN, 1.5f};
    const float bases[] = {100.0f, -3.0f, 0.0f, -0.0f, INF, -INF, NaN};
    // Odd and even counts are both needed, because a swinging product ends on a different value
    // for each. For finite bases other than zero, 401 products are enough for 2, 0.5 and 1.5 to
    // reach infinity or zero, while the small counts end before that.
    const int counts[] = {1, 2, 3, 150, 401};
    for (float multiplier : multipliers)
        for (float base : bases)
            for (int count : counts)
            {
                const auto growth = Growth(base, {Stage(AdditionType::Multiplier, multiplier)});
                // A whole index makes the span equal to the count, so the stage multiplies exactly
                // that many times.
                const float got = growth->Evaluate(static_cast<float>(count));
                const float expected = PlainProducts(base, multiplier, count);
                // Compared by bits because == would miss a wrong sign on zero and would fail on
                // two NaNs.
                EXPECT_TRUE(SameBits(got, expected))
                    << base << " x " << multiplier << " ^" << count << ": " << got << " instead of " << expected;
            }

    struct Case
    {
        float multiplier;
        float index;
        float expected;
    };
    // An index of 1e30 is beyond the 64-bit count, which saturates to an even number, so -1 must
    // end on +100; an index of 3 is odd and gives -100. A loop that did not stop early would in
    // practice never finish these cases.
    const Case huge[] = {
        {2.0f, 1e30f, INF}, {0.5f, 1e30f, 0.0f}, {1.0f, INF, 100.0f}, {-1.0f, 1e30f, 100.0f}, {-1.0f, 3.0f, -100.0f},
    };
    for (const Case& c : huge)
        EXPECT_EQ(Growth(100.0f, {Stage(AdditionType::Multiplier, c.multiplier)})->Evaluate(c.index), c.expected)
            << c.multiplier << " at " << c.index;
}

TEST(FunctionTest, EvaluatingAllocatesNothing)
{
    // Made as an engine object, unlike the functions on the stack, because the piece below holds a
    // pointer to it.
    auto continuous = Engine::MakeObject<PiecewiseContinuousLinearFunction>();
    continuous->m_Segments = {MakeSegment(0.0f, 2.0f), MakeSegment(10.0f, 1.0f)};
    PiecewiseFunction pieces;
    pieces.m_Functions = {Piece(10.0f, Linear(1.0f, 0.0f)), Piece(INF, continuous)};
    const auto growth =
        Growth(1.0f, {Stage(AdditionType::SimpleIncrement, 1.0f, 3.0f), Stage(AdditionType::Multiplier, 1.5f)});
    PowerFunction power;
    power.m_Power = 2.0f;

    // Taken after all the functions are built, so that only evaluation is counted.
    const long before = Engine::AllocationCounter::Count();
    float sum = 0.0f;
    // Runs from below the first start to past the inner bounds at 3 and 10, so every piece,
    // segment and stage is evaluated, as is the case before the first segment.
    for (float x = -5.0f; x < 40.0f; x += 0.5f)
        sum += pieces.Evaluate(x) + continuous->Evaluate(x) + growth->Evaluate(x) + power.Evaluate(x);
    EXPECT_EQ(Engine::AllocationCounter::Count(), before);
    // Makes use of the sum, and holds because the largest x, 39.5, leaves a span of 36.5 and so
    // only 37 products of 1.5.
    EXPECT_TRUE(std::isfinite(sum));
}

TEST(FunctionTest, TheElementForAValueIsTheFirstWhoseBoundLiesAboveIt)
{
    const auto element = [](float rangeTo, int value) {
        auto made = Engine::MakeObject<RangeListElement<int>>();
        made->SetRangeTo(rangeTo);
        made->SetValue(value);
        return made;
    };
    // The two lists differ in the last bound: the open one has an element for every finite value,
    // the closed one has none from 20 on.
    const std::vector<Engine::Ptr<RangeListElement<int>>> open = {element(10.0f, 1), element(INF, 2)};
    const std::vector<Engine::Ptr<RangeListElement<int>>> closed = {element(10.0f, 1), element(20.0f, 2)};

    struct Case
    {
        const std::vector<Engine::Ptr<RangeListElement<int>>>& list;
        double value;
        int expected; // 0: none
    };
    // A value on a bound goes to the next element, so 10 finds the second one, and 20 in the
    // closed list finds none. This is the opposite of PiecewiseFunction, where a bound belongs to
    // the lower entry.
    const Case cases[] = {{open, 10.0, 2},   {open, 9.99, 1},   {open, 1e300, 2}, {closed, 20.0, 0},
                          {closed, 25.0, 0}, {closed, 19.5, 2}, {closed, -1e9, 1}};
    for (const Case& c : cases)
    {
        const auto asFloat = RangeListExtensions::GetElementForValue(c.list, static_cast<float>(c.value));
        const auto asDouble = RangeListExtensions::GetElementForValue(c.list, c.value);
        // A missing element is read as 0, which no element here has as its value.
        EXPECT_EQ(asDouble ? asDouble->Value() : 0, c.expected) << c.value;
        // 1e300 is beyond the float range, so for it only the double lookup is compared.
        if (std::abs(c.value) < 1e30)
        {
            EXPECT_EQ(asFloat ? asFloat->Value() : 0, c.expected) << c.value;
        }
    }
    EXPECT_EQ(RangeListExtensions::GetElementForValue(closed, 10.000001), closed[1])
        << "the double lookup widens the bound, not the value";
}

// Gives the test the engine's log, which it needs to check what ToAmount reports.
class FunctionResultTest : public Engine::EngineFixture
{
};

TEST_F(FunctionResultTest, CurveResultsBecomeWholeAmountsOfZeroOrMore)
{
    PowerFunction root;
    root.m_Power = 0.5f;
    root.m_Multiplier = 1.0f;
    struct Case
    {
        float value;
        int32_t expected;
        const char* logged; // nullptr: nothing
    };
    // 2.5 and 3.5 give 2 and 4 because the default mode rounds halves to the even neighbour.
    // 2147483520 is the largest float below 2^31, so it is the highest value that must pass
    // unchanged and without a message.
    const Case cases[] = {
        {2.5f, 2, nullptr},
        {3.5f, 4, nullptr},
        {root.Evaluate(-8.0f), 0, "[FunctionResults] Price is not a number; 0 is used"},
        {-5.0f, 0, "[FunctionResults] Price is -5 and cannot be negative; 0 is used"},
        {3e9f, 2147483647, "[FunctionResults] Price is 3000000000, beyond the int range; 2147483647 is used"},
        {INF, 2147483647, "beyond the int range"},
        {2147483520.0f, 2147483520, nullptr},
    };
    for (const Case& c : cases)
    {
        // Cleared for each case, so that a message from the one before can neither satisfy nor
        // fail this one.
        log().Clear();
        EXPECT_EQ(FunctionResults::ToAmount(c.value, "Price"), c.expected) << c.value;
        if (c.logged)
        {
            EXPECT_TRUE(log().ContainsFragment(c.logged)) << c.value << testing::PrintToString(log().Messages());
        }
        else
        {
            // A value in range must leave no message at all, not merely lack a certain one.
            EXPECT_TRUE(log().Messages().empty()) << c.value;
        }
    }
}

// Reads functions from JSON text the way an asset's field is read, with the gameplay types
// registered so that the "$type" names can be found.
class FunctionReadingTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        // Goes into the global registry because that is the one the load contexts below are given.
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
    }

    // Wraps the text in an object with a "_Function" field, since a polymorphic read takes a field
    // by its key. `errors` is overwritten with the fatal and non-fatal errors together.
    Engine::Ptr<AFunction> Read(const std::string& json, int& errors)
    {
        Engine::AssetLoadContext context(*database, Engine::TypeRegistry::Global(), "Curve.json", nullptr);
        Engine::Ptr<AFunction> function;
        context.ReadPolymorphic(Engine::ParseJson(R"({"_Function": )" + json + "}"), "_Function", function);
        errors = context.ErrorCount() + context.NonFatalErrorCount();
        return function;
    }
};

TEST_F(FunctionReadingTest, AuthoredFunctionsReadTheirConcreteKinds)
{
    int errors = 0;
    // A piecewise function within which each entry names its own concrete kind, so the read has to
    // go through nested "$type" values. The second entry leaves out "_RangeTo" and keeps the open
    // end.
    const auto function = Read(R"({"$type": "Cogfront.PiecewiseFunction", "_Functions": [
        {"_RangeTo": 10, "_Function": {"$type": "Cogfront.LinearFunction", "_Increment": 2, "_YShift": 1}},
        {"_Function": {"$type": "Cogfront.PiecewiseContinuousLinearFunction", "_YShift": 5,
                       "_Segments": [{"_FromValue": 0, "_Increment": 2}, {"_FromValue": 10, "_Increment": 1}]}}]})",
                               errors);
    EXPECT_EQ(errors, 0);
    // Stops the test here, as the lines below go through the pointer.
    ASSERT_NE(function, nullptr);
    // 10 lies on the first bound and belongs to the lower entry: 2 × 10 + 1 = 21, where the second
    // entry would give 25.
    EXPECT_EQ(function->Evaluate(10.0f), 21.0f);
    EXPECT_EQ(function->Evaluate(15.0f), 30.0f) << "the last entry has no bound";

    // In turn: a value of the wrong type, a null element, an unknown field, an unknown type and
    // two lists out of order. The expected fragments name the field, element or type at fault, so
    // a message that does not say where the trouble lies fails.
    const struct
    {
        const char* json;
        const char* logged;
    } bad[] = {
        {R"({"$type": "Cogfront.LinearFunction", "_Increment": "two"})", "_Increment"},
        {R"({"$type": "Cogfront.PiecewiseFunction", "_Functions": [null]})", "_Functions[0]' is null"},
        {R"({"$type": "Cogfront.PowerFunction", "_Power": 2, "_Powr": 3})", "_Powr"},
        {R"({"$type": "Cogfront.NoSuchFunction"})", "NoSuchFunction"},
        {R"({"$type": "Cogfront.PiecewiseContinuousLinearFunction", "_Segments": [{"_FromValue": 5}, {"_FromValue": 2}]})",
         "_Segments[1]' has its _FromValue below the one before; the list is used as authored"},
        {R"({"$type": "Cogfront.PiecewiseFunction", "_Functions": [{"_RangeTo": 20}, {"_RangeTo": 10}]})",
         "_Functions[1]' has its _RangeTo below the one before"},
    };
    for (const auto& c : bad)
    {
        log().Clear();
        // The function and the count are ignored here; only the log is checked.
        Read(c.json, errors);
        EXPECT_TRUE(log().ContainsFragment(c.logged)) << c.json;
    }
}

TEST_F(FunctionReadingTest, AnUnknownGrowthKindIsReportedAndTheDefaultKept)
{
    Engine::AssetLoadContext context(*database, Engine::TypeRegistry::Global(), "Growth.json", nullptr);
    auto growth = Engine::MakeObject<MultiValueGrowthFunction>();
    // 7 is outside the kinds 0 to 2, and the entry that has it must still be kept in the list.
    growth->ReadFields(Engine::ParseJson(R"({"_StartValue": 100, "_Entries": [
        {"_CurrentType": 2, "_Multiplier": 2, "_RangeTo": 3}, {"_CurrentType": 7, "_Increment": 1}]})"),
                       context);
    // Stops the test on a wrong size, because the next line indexes the second entry.
    ASSERT_EQ(growth->m_Entries.size(), 2u);
    EXPECT_EQ(growth->m_Entries[1]->CurrentType(), AdditionType::SimpleIncrement);
    EXPECT_TRUE(log().ContainsFragment("_Entries[1]._CurrentType"));
    EXPECT_FALSE(log().ContainsFragment("below the one before")) << "3, then the open end, ascend";
    // The first stage doubles 100 three times up to index 3, giving 800; the second, left at the
    // default additive kind, adds 1 per index from 3 to 5.
    EXPECT_EQ(growth->Evaluate(5.0f), 802.0f);
}

} // namespace
} // namespace Cogfront::FunctionTests
