#include "platform/crash/CrashReporting.h"

#include "platform/diagnostics/Exceptions.h"

#include <gtest/gtest.h>

using Engine::CrashReporting;

namespace
{
class CrashReportingTest : public ::testing::Test
{
protected:
    void SetUp() override { CrashReporting::Reset(); }
    void TearDown() override { CrashReporting::Reset(); }
};
} // namespace

TEST_F(CrashReportingTest, LaterCustomKeyValueReplacesEarlierOne)
{
    CrashReporting::SetCustomKey("Loading", "true");
    CrashReporting::SetCustomKey("LoadingProgress", "0.35");
    CrashReporting::SetCustomKey("Loading", "false");

    auto keys = CrashReporting::Keys();
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys["Loading"], "false");
    EXPECT_EQ(CrashReporting::Key("LoadingProgress"), "0.35");
    EXPECT_EQ(CrashReporting::Key("Missing"), "");
}

TEST_F(CrashReportingTest, CustomKeysAndUserMetadataAreKeptApart)
{
    CrashReporting::SetUserMetadata("Loading", "true");
    EXPECT_TRUE(CrashReporting::Keys().empty());
    CrashReporting::SetUserMetadata("Loading", "false");
    EXPECT_EQ(CrashReporting::Metadata().at("Loading"), "false");
}

TEST_F(CrashReportingTest, CollectionSwitchesAndResetRestoresTheDefault)
{
    EXPECT_TRUE(CrashReporting::IsCrashCollectionEnabled());
    CrashReporting::SetCrashCollectionEnabled(false);
    EXPECT_FALSE(CrashReporting::IsCrashCollectionEnabled());
    CrashReporting::SetCustomKey("Kept", "yes");
    EXPECT_EQ(CrashReporting::Key("Kept"), "yes");

    CrashReporting::Reset();
    EXPECT_TRUE(CrashReporting::IsCrashCollectionEnabled());
    EXPECT_TRUE(CrashReporting::Keys().empty());
}

TEST_F(CrashReportingTest, LogsAndExceptionsAreRecordedInOrder)
{
    CrashReporting::Log("first");
    CrashReporting::RecordException(Engine::InvalidOperationException("bad state"));
    CrashReporting::RecordException(std::make_exception_ptr(std::runtime_error("foreign")));
    CrashReporting::RecordException(std::exception_ptr());
    CrashReporting::Log("second");

    EXPECT_EQ(CrashReporting::Logs(), (std::vector<std::string>{"first", "second"}));
    auto exceptions = CrashReporting::Exceptions();
    ASSERT_EQ(exceptions.size(), 2u);
    EXPECT_EQ(exceptions[0].Kind, "InvalidOperationException");
    EXPECT_EQ(exceptions[0].Message, "bad state");
    EXPECT_EQ(exceptions[1].Kind, "Exception");
    EXPECT_EQ(exceptions[1].Message, "foreign");
}
