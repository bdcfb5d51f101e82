/*
 * Loads both build settings from JSON written for the test and checks their flags, once with the
 * field left out and once with it set to false. The path covered runs from the "$type" name
 * through ReadFields to the getter.
 */
#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/testing/EngineFixture.h"
#include "utils/buildsettings/CloudDiagnosticsUseFakeTokenSetting.h"
#include "utils/buildsettings/IOSDisableBitcodeSetting.h"
#include "utils/testing/AuthoredContent.h"

namespace BuildSettingsTestSupport
{

using Vesk::Utils::CloudDiagnosticsUseFakeTokenSetting;
using Vesk::Utils::IOSDisableBitcodeSetting;

class BuildSettingsTest : public Engine::EngineFixture
{
};

TEST_F(BuildSettingsTest, SettingsAreOnUnlessTheirAssetSwitchesThemOff)
{
    Vesk::Utils::Testing::AuthoredContent content(dataFolder());
    // With only "$type" given, the result shows the member's initial value, true, surviving the
    // read.
    content.Write("BitcodeDefault.json", R"({"$type": "Vesk.Utils.IOSDisableBitcodeSetting"})");
    content.Write("BitcodeOff.json", R"({"$type": "Vesk.Utils.IOSDisableBitcodeSetting", "_DisableBitcode": false})");
    content.Write("TokenDefault.json", R"({"$type": "Vesk.Utils.CloudDiagnosticsUseFakeTokenSetting"})");
    content.Write("TokenOff.json", R"({"$type": "Vesk.Utils.CloudDiagnosticsUseFakeTokenSetting", "_Enabled": false})");
    // All four files must load, since the lookups below dereference their results; they ask for
    // the file name without ".json".
    EXPECT_EQ(content.LoadAll(), 4);
    Engine::AssetDatabase& database = content.Database();
    EXPECT_TRUE(database.Get<IOSDisableBitcodeSetting>("BitcodeDefault")->DisableBitcode());
    EXPECT_FALSE(database.Get<IOSDisableBitcodeSetting>("BitcodeOff")->DisableBitcode());
    EXPECT_TRUE(database.Get<CloudDiagnosticsUseFakeTokenSetting>("TokenDefault")->Enabled());
    EXPECT_FALSE(database.Get<CloudDiagnosticsUseFakeTokenSetting>("TokenOff")->Enabled());
}

} // namespace BuildSettingsTestSupport
