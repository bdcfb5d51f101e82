#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/PlatformModule.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/testing/EngineFixture.h"
#include "utils/UtilsModule.h"
#include "utils/buildsettings/CloudDiagnosticsUseFakeTokenSetting.h"
#include "utils/buildsettings/IOSDisableBitcodeSetting.h"

namespace BuildSettingsTestSupport
{

using Vesk::Utils::CloudDiagnosticsUseFakeTokenSetting;
using Vesk::Utils::IOSDisableBitcodeSetting;

class BuildSettingsTest : public Engine::EngineFixture
{
};

TEST_F(BuildSettingsTest, SettingsAreOnUnlessTheirAssetSwitchesThemOff)
{
    Engine::RebootRegistry reboots;
    Engine::RegisterPlatformTypes(Engine::TypeRegistry::Global());
    Vesk::Utils::RegisterUtilsModule(Engine::TypeRegistry::Global(), reboots);
    const auto root = dataFolder() / "content";
    std::filesystem::create_directories(root);
    std::ofstream(root / "BitcodeDefault.json") << R"({"$type": "Vesk.Utils.IOSDisableBitcodeSetting"})";
    std::ofstream(root / "BitcodeOff.json")
        << R"({"$type": "Vesk.Utils.IOSDisableBitcodeSetting", "_DisableBitcode": false})";
    std::ofstream(root / "TokenDefault.json") << R"({"$type": "Vesk.Utils.CloudDiagnosticsUseFakeTokenSetting"})";
    std::ofstream(root / "TokenOff.json")
        << R"({"$type": "Vesk.Utils.CloudDiagnosticsUseFakeTokenSetting", "_Enabled": false})";
    Engine::AssetDatabase database(root);
    EXPECT_EQ(database.LoadAll(), 4);
    EXPECT_TRUE(database.Get<IOSDisableBitcodeSetting>("BitcodeDefault")->DisableBitcode());
    EXPECT_FALSE(database.Get<IOSDisableBitcodeSetting>("BitcodeOff")->DisableBitcode());
    EXPECT_TRUE(database.Get<CloudDiagnosticsUseFakeTokenSetting>("TokenDefault")->Enabled());
    EXPECT_FALSE(database.Get<CloudDiagnosticsUseFakeTokenSetting>("TokenOff")->Enabled());
}

} // namespace BuildSettingsTestSupport
