/*
 * Checks that developer tools live only while the setting is on, by writing small asset files,
 * loading them as global data and then creating each tool. Every case starts from a cleared
 * database and reset global data.
 */
#include <string>

#include <gtest/gtest.h>

#include "data/globaldata/GlobalData.h"
#include "data/testing/ContentFixture.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/root/DeveloperSettings.h"
#include "gameplay/root/devtools/ManualSpeedupCheat.h"
#include "gameplay/root/devtools/SpeedupCheatButton.h"
#include "gameplay/root/devtools/SpeedupCheatController.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Task.h"

namespace Cogfront::DeveloperToolsTests
{
namespace
{

class DeveloperToolsTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, then the gameplay types are registered so that "$type"
        // names in the files can be resolved.
        ContentFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
    }

    // Global data holding the developer settings file `settings` (none: global data without them).
    void LoadSettings(const char* settings)
    {
        // Stays empty without settings, which leaves the registered-objects array as [].
        std::string records;
        if (settings != nullptr)
        {
            Write("DeveloperSettings.json", settings);
            // The record ties the class to the asset: its reference "dev" must match the "guid" in
            // the settings text of the cases.
            records = R"({"_Type": {"_ClassRef": ")" + ClassRef(typeid(DeveloperSettings)) +
                      R"("}, "_BaseTypes": [], "_AssetReference": "dev"})";
        }
        Write("GlobalData.json",
              R"({"$type": "Vesk.Data.GlobalData", "_RegisteredScriptableObjects": [)" + records + "]}");
        database->LoadAll();
        Engine::Task<> load = Vesk::Data::GlobalData::Instance()->Load(nullptr);
        // Steps frames until the load ends, but ten at most, so a load that hangs fails the
        // assertion below instead of blocking the run.
        for (int frame = 0; frame < 10 && !load.IsCompleted(); ++frame)
            Step(1);
        ASSERT_TRUE(load.IsCompletedSuccessfully());
    }

    // Whether a tool of type T is still there a frame after its object was made.
    template <class T> bool Survives()
    {
        auto tool = Engine::GameObject::Create(Engine::TypeName<T>())->template AddComponent<T>();
        // Gives the destruction requested in Awake a frame to take effect before the tool is
        // looked at.
        Step();
        return Engine::IsAlive(tool) && Engine::IsAlive(tool->gameObject());
    }
};

TEST_F(DeveloperToolsTest, ToolsExistOnlyWhileTheDeveloperSettingIsOn)
{
    struct Case
    {
        const char* name;
        const char* settings;
        bool enabled;
    };
    // Only an explicit true enables the tools; an absent asset, false and an absent field all
    // leave them off.
    const Case cases[] = {
        {"no settings", nullptr, false},
        {"switched off", R"({"$type": "Cogfront.DeveloperSettings", "guid": "dev", "_DeveloperTools": false})", false},
        {"not authored", R"({"$type": "Cogfront.DeveloperSettings", "guid": "dev"})", false},
        {"switched on", R"({"$type": "Cogfront.DeveloperSettings", "guid": "dev", "_DeveloperTools": true})",
         !DeveloperSettings::IsReleaseBuild()},
    };
    for (const Case& c : cases)
    {
        // Drops what the previous case loaded, so its settings cannot decide this one.
        database->Clear();
        Vesk::Data::GlobalData::ResetForTests();
        LoadSettings(c.settings);
        EXPECT_EQ(DeveloperSettings::DeveloperToolsEnabled(), c.enabled) << c.name;
        EXPECT_EQ(Survives<ManualSpeedupCheat>(), c.enabled) << c.name;
        EXPECT_EQ(Survives<SpeedupCheatButton>(), c.enabled) << c.name;
        // Expected gone in all four cases, including the one with the tools switched on.
        EXPECT_FALSE(Survives<SpeedupCheatController>()) << c.name << ": the retired controller removes itself";
    }
}

} // namespace
} // namespace Cogfront::DeveloperToolsTests
