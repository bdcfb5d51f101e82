/*
 * Checks the system report: its sections and their order, the withholding of private entries, the
 * fresh reading of live values and the text form of byte counts. The helpers treat a report as an
 * ordered list of named sections, each a list of titled values, and search it by name. Tests of
 * the default set run on the engine fixture, because they read and change engine state; the others
 * bring their own data.
 */
#include <gtest/gtest.h>

#include "platform/diagnostics/Exceptions.h"
#include "platform/runtime/SystemInfo.h"
#include "platform/testing/EngineFixture.h"
#include "utils/diagnostics/SystemInformationService.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace SystemInformationServiceTestSupport
{

namespace Service = Vesk::Debugging::Diagnostics::SystemInformationService;
using Vesk::Debugging::Diagnostics::InfoValue;

// Keeps the report's order, so comparing the result with a list checks the sequence of sections as
// well as their presence.
std::vector<std::string> SectionNames(const Service::Report& report)
{
    std::vector<std::string> names;
    for (const auto& section : report)
        names.push_back(section.first);
    return names;
}

// The pointer leads into the report passed in, so it must not be used after that report is gone.
// It is null when no section has the name.
const Service::SectionReport* FindSection(const Service::Report& report, const std::string& name)
{
    auto found = std::find_if(report.begin(), report.end(), [&](const auto& section) { return section.first == name; });
    return found == report.end() ? nullptr : &found->second;
}

// Null stands for a missing section as well as a missing title. The pointer is valid only while
// the report lives, which is why the tests keep the report in a variable.
const InfoValue* FindValue(const Service::Report& report, const std::string& section, const std::string& title)
{
    const Service::SectionReport* values = FindSection(report, section);
    if (values == nullptr)
        return nullptr;
    auto found = std::find_if(values->begin(), values->end(), [&](const auto& value) { return value.first == title; });
    return found == values->end() ? nullptr : &found->second;
}

class SystemInformationServiceTest : public Engine::EngineFixture
{
};

TEST_F(SystemInformationServiceTest, PrivateEntriesAreLeftOutUnlessAskedFor)
{
    Service::Report report = Service::CreateReport();
    // The title "Device Name" occurs in two sections and only the one under "System" is private,
    // so the lookup has to name the section.
    EXPECT_EQ(FindValue(report, "System", "Device Name"), nullptr);
    EXPECT_NE(FindValue(report, "Graphics - Device", "Device Name"), nullptr);
    EXPECT_NE(FindValue(report, "System", "CPU Count"), nullptr);

    Service::Report full = Service::CreateReport(true);
    EXPECT_NE(FindValue(full, "System", "Device Name"), nullptr);
    EXPECT_NE(FindValue(full, "Graphics - Device", "Device Name"), nullptr);
}

TEST_F(SystemInformationServiceTest, TheBatterySectionIsThereOnlyWhenItsStateIsKnown)
{
    const std::vector<std::string> withoutBattery = {
        "System", "Engine", "Display", "Runtime", "Features", "Graphics - Device", "Graphics - Features"};
    EXPECT_EQ(SectionNames(Service::CreateReport()), withoutBattery);

    Engine::SystemInfo::SetBattery(Engine::BatteryStatus::Charging, 0.5f);
    Service::Report report = Service::CreateReport();
    std::vector<std::string> withBattery = withoutBattery;
    // The battery section belongs second, straight after "System".
    withBattery.insert(withBattery.begin() + 1, "Battery");
    EXPECT_EQ(SectionNames(report), withBattery);
    EXPECT_EQ(FindValue(report, "Battery", "Status")->ToString(), "Charging");
    EXPECT_EQ(*FindValue(report, "Battery", "Battery Level"), InfoValue(0.5f));
}

TEST_F(SystemInformationServiceTest, LiveValuesAreReadEachTime)
{
    Service::InfoSet set = Service::CreateDefaultSet();
    auto runtime = std::find_if(set.begin(), set.end(), [](const auto& section) { return section.first == "Runtime"; });
    ASSERT_NE(runtime, set.end());
    // A reference into the set, so the set has to stay alive and unchanged while the entry is in
    // use.
    const Service::InfoEntry& playTime = runtime->second.front();
    ASSERT_EQ(playTime.Title(), "Play Time");
    double before = *playTime.Value().As<double>();
    Step(64);
    // The 64 steps add up to one second, 1/64 s each. The same entry gives a new value, so it
    // reads the time on each call and does not store it.
    EXPECT_DOUBLE_EQ(*playTime.Value().As<double>(), before + 1.0);

    Service::Report report = Service::CreateReport(set, false);
    EXPECT_EQ(FindValue(report, "Display", "Resolution")->ToString(), "1080x1920");
    EXPECT_EQ(FindValue(report, "Runtime", "Current Level")->ToString(), "Test (Index: -1)");
    EXPECT_EQ(FindValue(report, "Runtime", "Quality Level")->ToString(), "Default (0)");
    EXPECT_EQ(FindValue(report, "Display", "Orientation")->ToString(), "Portrait");
}

TEST(SystemInformationEntryTest, AFailingGetterGivesAnErrorValueAndDuplicateTitlesFail)
{
    auto failing = Service::InfoEntry::Create(
        "Broken", std::function<InfoValue()>([]() -> InfoValue { throw Engine::InvalidOperationException("no"); }));
    // The exception is caught and becomes the value. Its type name is shown, its text "no" is not.
    EXPECT_EQ(failing.Value().ToString(), "Error (InvalidOperationException)");

    // Both entries are titled "A" within one section, which makes the whole report fail.
    Service::InfoSet set = {{"Section", {Service::InfoEntry::Create("A", 1), Service::InfoEntry::Create("A", 2)}}};
    EXPECT_THROW(Service::CreateReport(set, false), Engine::ArgumentException);
    // A section whose entries are all private still appears in the report, with nothing in it.
    Service::InfoSet hidden = {{"Only private", {Service::InfoEntry::Create("A", 1, true)}}};
    Service::Report report = Service::CreateReport(hidden, false);
    ASSERT_EQ(report.size(), 1u);
    EXPECT_TRUE(report[0].second.empty());
}

TEST(SystemInformationBytesTest, CountsAreShownInTheLargestFittingUnit)
{
    // Units change at 1024, so 1000 stays in bytes and 1536 gives 1536 / 1024 = 1.5 KB. The
    // largest value fits a count in whole PB first: 8191 / 1024 is 7.999, where dividing the bytes
    // directly would round to 8. The smallest value is an edge case because its magnitude does not
    // fit into int64_t.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {0, "0 B"},
        {512, "512 B"},
        {1023, "1023 B"},
        {1024, "1 KB"},
        {1536, "1.5 KB"},
        {-2048, "-2 KB"},
        {1048576, "1 MB"},
        {1000, "1000 B"},
        {1025, "1.001 KB"},
        {3LL << 30, "3 GB"},
        {int64_t{8192} * 1048576, "8 GB"},
        {1LL << 40, "1 TB"},
        {1LL << 50, "1 PB"},
        {1LL << 60, "1 EB"},
        {std::numeric_limits<int64_t>::max(), "7.999 EB"},
        {std::numeric_limits<int64_t>::min(), "-8 EB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(Service::GetBytesReadable(bytes), text) << bytes;
}

} // namespace SystemInformationServiceTestSupport
