#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/android/AndroidJava.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/ScriptedAndroidBridge.h"
#include "utils/platforms/GooglePlayGamesOnPC.h"

namespace GooglePlayGamesOnPCTestSupport
{

namespace GooglePlayGamesOnPC = Vesk::Utils::GooglePlayGamesOnPC;

class GooglePlayGamesOnPCTest : public Engine::EngineFixture
{
protected:
    Engine::Ptr<Engine::ScriptedAndroidBridge> Install(bool withActivity = true)
    {
        auto bridge = std::make_shared<Engine::ScriptedAndroidBridge>(withActivity);
        Engine::AndroidJava::SetBridge(bridge);
        return bridge;
    }
};

TEST_F(GooglePlayGamesOnPCTest, AsksThePackageManagerForThePcFeature)
{
    auto bridge = Install();
    EXPECT_FALSE(GooglePlayGamesOnPC::IsOnPC());
    bridge->systemFeatures.push_back("com.google.android.play.feature.HPE_EXPERIENCE");
    EXPECT_TRUE(GooglePlayGamesOnPC::IsOnPC());
    EXPECT_EQ(bridge->journal.back(), "packageManager.hasSystemFeature");
}

TEST_F(GooglePlayGamesOnPCTest, AnythingButAnAnsweringDeviceIsNotAPc)
{
    EXPECT_FALSE(GooglePlayGamesOnPC::IsOnPC()); // no bridge: another platform
    Install(false);
    EXPECT_FALSE(GooglePlayGamesOnPC::IsOnPC());
    EXPECT_TRUE(log().Entries().empty());

    auto bridge = Install();
    bridge->systemFeatures.push_back("com.google.android.play.feature.HPE_EXPERIENCE");
    bridge->failingMethod = "hasSystemFeature";
    EXPECT_FALSE(GooglePlayGamesOnPC::IsOnPC());
    EXPECT_TRUE(log().Contains("[GooglePlayGamesOnPC] Exception: java.lang.RuntimeException: hasSystemFeature failed"));
}

} // namespace GooglePlayGamesOnPCTestSupport
