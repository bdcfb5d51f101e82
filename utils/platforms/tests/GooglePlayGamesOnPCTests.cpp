/*
 * Runs the PC check against a scripted Android bridge and reads its answer, the bridge's journal
 * and the log.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/EngineFixture.h"
#include "platform/testing/ScriptedAndroidBridge.h"
#include "utils/platforms/GooglePlayGamesOnPC.h"

namespace GooglePlayGamesOnPCTestSupport
{

namespace GooglePlayGamesOnPC = Vesk::Utils::GooglePlayGamesOnPC;

using Engine::ScriptedAndroidBridge;

class GooglePlayGamesOnPCTest : public Engine::EngineFixture
{
};

TEST_F(GooglePlayGamesOnPCTest, AsksThePackageManagerForThePcFeature)
{
    auto bridge = ScriptedAndroidBridge::Install();
    // The same bridge answers false before the feature is listed and true after, so the answer is
    // shown to follow the feature.
    EXPECT_FALSE(GooglePlayGamesOnPC::IsOnPC());
    bridge->systemFeatures.push_back("com.google.android.play.feature.HPE_EXPERIENCE");
    EXPECT_TRUE(GooglePlayGamesOnPC::IsOnPC());
    EXPECT_EQ(bridge->journal.back(), "packageManager.hasSystemFeature");
}

TEST_F(GooglePlayGamesOnPCTest, AnythingButAnAnsweringDeviceIsNotAPc)
{
    EXPECT_FALSE(GooglePlayGamesOnPC::IsOnPC()); // no bridge: another platform
    ScriptedAndroidBridge::Install(false);
    EXPECT_FALSE(GooglePlayGamesOnPC::IsOnPC());
    // Neither a missing bridge nor a missing activity counts as an error, so the log must still be
    // empty here.
    EXPECT_TRUE(log().Entries().empty());

    auto bridge = ScriptedAndroidBridge::Install();
    bridge->systemFeatures.push_back("com.google.android.play.feature.HPE_EXPERIENCE");
    // The feature is listed, so the false below can come only from the failing call.
    bridge->failingMethod = "hasSystemFeature";
    EXPECT_FALSE(GooglePlayGamesOnPC::IsOnPC());
    EXPECT_TRUE(log().Contains("[GooglePlayGamesOnPC] Exception: java.lang.RuntimeException: hasSystemFeature failed"));
}

} // namespace GooglePlayGamesOnPCTestSupport
