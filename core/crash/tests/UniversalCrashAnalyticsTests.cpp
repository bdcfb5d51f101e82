/*
 * Writes through the wrapper and reads back from Engine::CrashReporting, so each case checks the
 * effect on the reporter's state and not just that a call was made.
 */
#include <gtest/gtest.h>

#include "core/crash/UniversalCrashAnalytics.h"
#include "platform/crash/CrashReporting.h"
#include "platform/testing/EngineFixture.h"

namespace
{

using Engine::CrashReporting;
using Vesk::Analytics::Crashes::UniversalCrashAnalytics;

class UniversalCrashAnalyticsTest : public Engine::EngineFixture
{
};

TEST_F(UniversalCrashAnalyticsTest, CustomKeyReachesBothReportersAndLaterValueReplaces)
{
    UniversalCrashAnalytics::SetCustomKey("Loading", "true");
    EXPECT_EQ(CrashReporting::Key("Loading"), "true");
    EXPECT_EQ(CrashReporting::Metadata().at("Loading"), "true");

    UniversalCrashAnalytics::SetCustomKey("Loading", "false");
    EXPECT_EQ(CrashReporting::Key("Loading"), "false");
    EXPECT_EQ(CrashReporting::Metadata().at("Loading"), "false");
    // One entry in each store after two writes shows that the second replaced the first; the exact
    // counts also rely on both stores being empty when the case starts.
    EXPECT_EQ(CrashReporting::Keys().size(), 1u);
    EXPECT_EQ(CrashReporting::Metadata().size(), 1u);
}

TEST_F(UniversalCrashAnalyticsTest, ReportEnabledSwitchesCollectionOnlyAndKeepsKeys)
{
    UniversalCrashAnalytics::SetCustomKey("Screen", "Main");
    UniversalCrashAnalytics::SetReportEnabled(false);
    EXPECT_FALSE(CrashReporting::IsCrashCollectionEnabled());
    // Read while collection is still off, so a switch that also cleared the stored keys would fail
    // here.
    EXPECT_EQ(CrashReporting::Key("Screen"), "Main");

    UniversalCrashAnalytics::SetReportEnabled(true);
    EXPECT_TRUE(CrashReporting::IsCrashCollectionEnabled());
}

} // namespace
