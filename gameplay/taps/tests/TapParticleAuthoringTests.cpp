/*
 * Writes small asset files, loads them through the asset database and instantiates the prefab,
 * then checks which assets the controller's three reference fields point to. It covers the path
 * from a "$ref" guid in JSON to a live component.
 */
#include <gtest/gtest.h>

#include "data/testing/ContentFixture.h"
#include "data/variables/preferences/PlayerPrefsBoolVariable.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/taps/TapParticleController.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/Prefab.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "view/screens/ScreenDefinition.h"

namespace Cogfront::TapParticleAuthoringTests
{
namespace
{

class TapParticleAuthoringTest : public Vesk::Data::Testing::ContentFixture
{
protected:
    void SetUp() override
    {
        // The fixture is set up before the gameplay types are registered, and both precede the
        // test body, whose JSON names the controller by its registered type.
        ContentFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
    }
};

TEST_F(TapParticleAuthoringTest, TheControllerReadsItsTemplateSwitchAndScreensDroppingDanglingScreens)
{
    Write("Particle.json", R"({"$type": "Engine.Prefab", "guid": "g-particle", "root": {"name": "Particle"}})");
    Write("Switch.json", R"({"$type": "Vesk.DataStructures.Variables.PersistentVariables.PlayerPrefsBoolVariable",
        "guid": "g-switch", "_UniqueSaveID": "tapParticles"})");
    Write("Battle.json", R"({"$type": "Vesk.View.ScreenDefinition", "guid": "g-battle", "_UniqueID": "Battle"})");
    // "g-gone" matches no file written here, so one of the two screen references cannot be
    // resolved.
    Write("Taps.json", R"({"$type": "Engine.Prefab", "guid": "g-taps", "root": {"name": "Taps", "components": [
        {"$type": "Cogfront.TapParticleController", "_TapParticleTemplate": {"$ref": "g-particle"},
         "_TapParticleEnabledVariable": {"$ref": "g-switch"},
         "_ScreensWithOnlyOverUI": [{"$ref": "g-battle"}, {"$ref": "g-gone"}]}]}})");
    database->LoadAll();

    auto taps = Engine::Instantiate(database->Get<Engine::Prefab>("g-taps"));
    ASSERT_TRUE(taps);
    auto controller = taps->GetComponent<TapParticleController>();
    ASSERT_TRUE(controller);
    // Equal pointers show that the controller refers to the database's own assets, not to copies.
    EXPECT_EQ(controller->m_TapParticleTemplate, database->Get<Engine::Prefab>("g-particle"));
    EXPECT_EQ(controller->m_TapParticleEnabledVariable,
              database->Get<Vesk::DataStructures::Variables::PersistentVariables::PlayerPrefsBoolVariable>("g-switch"));
    ASSERT_EQ(controller->m_ScreensWithOnlyOverUI.size(), 1u) << "the dangling screen is left out";
    EXPECT_EQ(controller->m_ScreensWithOnlyOverUI[0]->ID(), "Battle");
    // The drop is not silent: the log has to name the field it happened in.
    EXPECT_TRUE(log().ContainsFragment("_ScreensWithOnlyOverUI"));
}

} // namespace
} // namespace Cogfront::TapParticleAuthoringTests
