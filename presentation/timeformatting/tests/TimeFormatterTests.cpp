/*
 * Checks the exact texts of the three formatters, first with their defaults and then with changed
 * settings. One table runs the same spans through each formatter, so their differences show side
 * by side. The later tests cover how time moves between units when some are off, padding, suffixes
 * and dividers, and the error for an unknown unit.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/object/Object.h"
#include "platform/time/TimeSpan.h"
#include "presentation/timeformatting/DigitalTimeFormatter.h"
#include "presentation/timeformatting/HighestNTimeFormatter.h"
#include "presentation/timeformatting/ToggleableTimeFormatter.h"

namespace TimeFormatterTestSupport
{

using namespace Engine;
using namespace Vesk::TimeFormatting;

// Components need not be in their usual range: 25 hours come back as one day and one hour, which
// the expected texts rely on.
TimeSpan Span(int64_t days, int64_t hours, int64_t minutes, int64_t seconds)
{
    return TimeSpans::FromComponents(days, hours, minutes, seconds);
}

// Unit returns a reference, so the assignment changes the formatter's own settings. The units stay
// enabled; only zero values drop out.
Ptr<ToggleableTimeFormatter> HidingZeros()
{
    auto formatter = MakeObject<ToggleableTimeFormatter>();
    for (const auto part : {TimePart::Days, TimePart::Hours, TimePart::Minutes, TimePart::Seconds})
        formatter->Unit(part).m_HideIfZero = true;
    return formatter;
}

TEST(TimeFormatterTest, CodeDefaultsGiveTheDocumentedTexts)
{
    // Each row holds one span and the text expected from each formatter. The zero row shows the
    // contrast: "00:00", "0s", all four units, and nothing at all when zeros are hidden.
    struct Case
    {
        TimeSpan span;
        std::string digital, highestN, toggleable, hidingZeros;
    };
    // Eight days keep their hours in the digital form: "08:00:00:00", not "08:00:00".
    const std::vector<Case> cases = {
        {Span(0, 0, 0, 0), "00:00", "0s", "0d 0h 0m 0s", ""},
        {Span(0, 0, 0, 59), "00:59", "59s", "0d 0h 0m 59s", "59s"},
        {Span(0, 0, 0, 61), "01:01", "1m 1s", "0d 0h 1m 1s", "1m 1s"},
        {Span(0, 1, 1, 0), "01:01:00", "1h 1m", "0d 1h 1m 0s", "1h 1m"},
        {Span(0, 25, 0, 0), "01:01:00:00", "1d 1h", "1d 1h 0m 0s", "1d 1h"},
        {Span(8, 0, 0, 0), "08:00:00:00", "8d 0h", "8d 0h 0m 0s", "8d"},
        {Span(0, 0, 0, -5), "00:00", "-5s", "0d 0h 0m -5s", "-5s"},
    };
    const DigitalTimeFormatter digital;
    const HighestNTimeFormatter highestN;
    const ToggleableTimeFormatter toggleable;
    const auto hidingZeros = HidingZeros();
    for (const auto& c : cases)
    {
        // Printed with a failed check, so the row can be told from the others in the loop.
        const auto seconds = TimeSpans::TotalSeconds(c.span);
        EXPECT_EQ(digital.Format(c.span), c.digital) << seconds;
        EXPECT_EQ(highestN.Format(c.span), c.highestN) << seconds;
        EXPECT_EQ(toggleable.Format(c.span), c.toggleable) << seconds;
        EXPECT_EQ(hidingZeros->Format(c.span), c.hidingZeros) << seconds;
    }
}

TEST(TimeFormatterTest, HighestEnabledUnitCarriesTheTimeOfDisabledUnitsAbove)
{
    ToggleableTimeFormatter hoursAndMinutes;
    hoursAndMinutes.Unit(TimePart::Days).m_Enable = false;
    hoursAndMinutes.Unit(TimePart::Seconds).m_Enable = false;
    // Hours are the highest enabled unit and take in the whole day, while minutes show only the
    // remainder.
    EXPECT_EQ(hoursAndMinutes.Format(Span(0, 25, 5, 0)), "25h 5m");

    ToggleableTimeFormatter minutesOnly;
    for (const auto part : {TimePart::Days, TimePart::Hours, TimePart::Seconds})
        minutesOnly.Unit(part).m_Enable = false;
    // Two hours become 2 * 60 minutes because both larger units are off.
    EXPECT_EQ(minutesOnly.Format(Span(0, 2, 0, 0)), "120m");
    EXPECT_EQ(minutesOnly.HighestEnabledPart(), TimePart::Minutes);

    // With days on and hours off the hours are lost.
    ToggleableTimeFormatter daysAndMinutes;
    daysAndMinutes.Unit(TimePart::Hours).m_Enable = false;
    daysAndMinutes.Unit(TimePart::Seconds).m_Enable = false;
    // Minutes do not carry the three hours, since days are still enabled above them.
    EXPECT_EQ(daysAndMinutes.Format(Span(1, 3, 4, 0)), "1d 4m");
}

TEST(TimeFormatterTest, LeadingZerosAndSuffixes)
{
    const HighestNTimeFormatter leadingZero(2, " ", "", true);
    // Padding applies to each part, including the zero seconds that follow the first non-zero
    // unit.
    EXPECT_EQ(leadingZero.Format(Span(0, 0, 5, 0)), "05m 00s");
    const HighestNTimeFormatter three(3, ":", "_", false);
    // Three parts are requested, but only minutes and seconds remain from the first non-zero unit,
    // so two are written.
    EXPECT_EQ(three.Format(Span(0, 0, 1, 2)), "1_m:2_s");
    // Here the limit does cut: the seconds would be a fourth part.
    EXPECT_EQ(three.Format(Span(2, 0, 0, 0)), "2_d:0_h:0_m");
    // The divider also separates minutes from seconds, not just the optional leading fields.
    EXPECT_EQ(DigitalTimeFormatter("-").Format(Span(0, 0, 3, 4)), "03-04");
}

TEST(TimeFormatterTest, UnknownUnitThrowsNamingPart)
{
    ToggleableTimeFormatter formatter;
    try
    {
        // The cast makes a value that no enumerator has; the text is not needed, only the throw.
        formatter.GetPart(static_cast<TimePart>(7), Span(0, 0, 0, 1));
        // FAIL records the failure and returns from the test, so a call that does not throw cannot
        // pass unnoticed.
        FAIL() << "no exception";
    }
    catch (const ArgumentOutOfRangeException& exception)
    {
        // Only the argument name is looked for, leaving the rest of the message free to change.
        EXPECT_NE(std::string(exception.what()).find("part"), std::string::npos);
    }
}

} // namespace TimeFormatterTestSupport
