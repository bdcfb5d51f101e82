/*
 * Checks what the constructors of two attributes store in their public fields, both for values
 * passed in and for the defaults of those left out. One test walks a table of constructor calls,
 * the other compares a sparsely built range with a fully specified one.
 */
#include <gtest/gtest.h>

#include "data/time/TimeSpanDrawerSettingsAttribute.h"
#include "data/time/TimeSpanRangeAttribute.h"

namespace Vesk::DataStructures::TimeSpanAttributeTests
{
namespace
{

TEST(TimeSpanAttributeTest, DrawerSettingsShowDaysToSecondsUnlessGivenOtherUnitsOrMilliseconds)
{
    struct Case
    {
        const char* name;
        TimeSpanDrawerSettingsAttribute attribute;
        TimeUnit highest;
        TimeUnit lowest;
    };
    // A bool argument only chooses the lowest unit, Milliseconds for true and Seconds for false.
    // Given alone it leaves the highest unit at Days.
    const Case cases[] = {
        {"defaults", TimeSpanDrawerSettingsAttribute(), TimeUnit::Days, TimeUnit::Seconds},
        {"units", TimeSpanDrawerSettingsAttribute(TimeUnit::Hours, TimeUnit::Minutes), TimeUnit::Hours,
         TimeUnit::Minutes},
        {"highest with milliseconds", TimeSpanDrawerSettingsAttribute(TimeUnit::Minutes, true), TimeUnit::Minutes,
         TimeUnit::Milliseconds},
        {"highest without milliseconds", TimeSpanDrawerSettingsAttribute(TimeUnit::Minutes, false), TimeUnit::Minutes,
         TimeUnit::Seconds},
        {"milliseconds", TimeSpanDrawerSettingsAttribute(true), TimeUnit::Days, TimeUnit::Milliseconds},
        {"no milliseconds", TimeSpanDrawerSettingsAttribute(false), TimeUnit::Days, TimeUnit::Seconds},
    };
    for (const Case& item : cases)
    {
        // The row's name is streamed because a failure inside the loop would otherwise not tell
        // which constructor call it came from.
        EXPECT_EQ(item.attribute.HighestUnit, item.highest) << item.name;
        EXPECT_EQ(item.attribute.LowestUnit, item.lowest) << item.name;
    }
}

TEST(TimeSpanAttributeTest, ARangeNamesItsLimitGettersAndSnapsToSecondsOnSeveralLinesUnlessTold)
{
    // A single getter name is taken as the upper limit, and the lower one stays empty.
    const TimeSpanRangeAttribute maxOnly("MaxDuration");
    EXPECT_EQ(maxOnly.MinGetter, "");
    EXPECT_EQ(maxOnly.MaxGetter, "MaxDuration");
    EXPECT_FALSE(maxOnly.Inline);
    EXPECT_EQ(maxOnly.SnappingUnit, TimeUnit::Seconds);
    EXPECT_EQ(maxOnly.DisableMinMaxIf, "");

    TimeSpanRangeAttribute both("MinDuration", "MaxDuration", true, TimeUnit::Minutes);
    // This field is assigned after construction, which is why the object is not const like the one
    // above.
    both.DisableMinMaxIf = "IsUnlimited";
    EXPECT_EQ(both.MinGetter, "MinDuration");
    EXPECT_EQ(both.MaxGetter, "MaxDuration");
    EXPECT_TRUE(both.Inline);
    EXPECT_EQ(both.SnappingUnit, TimeUnit::Minutes);
    EXPECT_EQ(both.DisableMinMaxIf, "IsUnlimited");
}

} // namespace
} // namespace Vesk::DataStructures::TimeSpanAttributeTests
