/*
 * Exercises UnitSpawnerController inside a running battle level: what a spawned unit is given,
 * what remains after it dies, when its memory is freed and which requests spawn nothing. Every
 * test starts from the fixture's level, save data and managers plus a Swordsman definition that
 * SetUp equips with a controller template. The results are read from several sides: the unit, the
 * level's battle entities, the modifier manager, the signals and the log. Some tests release or
 * replace fixture members on purpose, so the order of their steps matters.
 */
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/modifiers/MaxHealthModifier.h"
#include "gameplay/spawning/UnitSpawnerController.h"
#include "gameplay/testing/BattleLevelFixture.h"
#include "gameplay/testing/BattleTestSupport.h"
#include "gameplay/units/GameplaySaveData.h"
#include "gameplay/units/UnitInstance.h"
#include "gameplay/worldui/WorldUIComponent.h"
#include "gameplay/worldui/WorldUIController.h"
#include "meta/api/LevelPositionTranslator.h"
#include "platform/assets/Prefab.h"
#include "platform/pooling/Pool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "progression/modifiers/ModifierManager.h"
#include "progression/modifiers/SimpleModifierProvider.h"

namespace Cogfront::UnitSpawnerTests
{
namespace
{

class UnitSpawnerTest : public Testing::BattleLevelFixture
{
protected:
    void SetUp() override
    {
        BattleLevelFixture::SetUp();
        swordsman = Unit<MeleeUnitDefinition>("Swordsman");
        ASSERT_NE(swordsman, nullptr);
        swordsman->SetControllerTemplate(Testing::MakeUnitTemplate("SwordsmanUnit"));
    }

    Engine::Ptr<UnitInstance> SavedSwordsman() const
    {
        // Definitions are compared by pointer and the first match wins. The tests dereference the
        // result directly, so the fixture's save data must hold a Swordsman.
        for (const auto& unit : saves->PlayerUnits())
            if (unit->Definition() == swordsman)
                return unit;
        return nullptr;
    }

    // The modifier is flat, so the value is added as it stands: 5 turns a maximum of H into H + 5.
    // A caller that wants to take the boost away again must keep the returned provider, because
    // RemoveProvider is given that same object.
    static Engine::Ptr<Vesk::Modifiers::SimpleModifierProvider> MaxHealthPlus(float value)
    {
        auto modifier = Engine::MakeObject<MaxHealthModifier>();
        modifier->SetID("maxHealth");
        modifier->SetValue(value);
        modifier->SetModifierType(Vesk::Modifiers::FloatModifierType::Flat);
        return Engine::MakeObject<Vesk::Modifiers::SimpleModifierProvider>(
            std::vector<Engine::Ptr<Vesk::Modifiers::IModifier>>{modifier});
    }

    Engine::Ptr<MeleeUnitDefinition> swordsman;
};

TEST_F(UnitSpawnerTest, ThePlayersUnitsOfOneKindShareTheirSavedInstanceAndEnterTheLevelAtTheirSpawnPoint)
{
    // Level 3 is set on the saved instance before any spawn and differs from the level 1 of a new
    // enemy, so the checks below can tell a shared saved unit from a fresh one.
    SavedSwordsman()->SetLevel(3);
    std::vector<Engine::Ptr<AUnitController>> spawned;
    spawner->OnUnitSpawnedSignal().AddListener(
        [&spawned](Engine::Ptr<AUnitController> unit) { spawned.push_back(std::move(unit)); });

    const auto first = spawner->SpawnPlayerUnit(swordsman);
    const auto second = spawner->SpawnPlayerUnit(swordsman);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    for (const auto& unit : {first, second})
    {
        EXPECT_EQ(unit->Level(), 3);
        EXPECT_EQ(unit->Team(), 0);
        EXPECT_FLOAT_EQ(unit->CurrentHealth().Value(), swordsman->GetHealthByLevel(3));
        EXPECT_EQ(unit->transform()->position(), Engine::Vector3(-5.0f, 0.0f, 0.0f));
        EXPECT_TRUE(modifiers->HasReceiver(unit.get()));
    }
    EXPECT_EQ(spawned, (std::vector<Engine::Ptr<AUnitController>>{first, second}));
    EXPECT_EQ(level->BattleEntities().size(), 2u);
    EXPECT_EQ(level->BattleTargets()->size(), 2u);
    EXPECT_EQ(first->Targets(), level->BattleTargets()) << "units choose from the level's own list";

    const auto enemy = spawner->SpawnEnemyUnit(swordsman);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->Level(), 1);
    EXPECT_EQ(enemy->Team(), 1);
    EXPECT_EQ(enemy->transform()->position(), Engine::Vector3(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(SavedSwordsman()->Level(), 3) << "an enemy is not a saved unit";
}

TEST_F(UnitSpawnerTest, AUnitStartsAtItsModifiedFullHealthAndLeavesTheModifiersWhenItDies)
{
    const auto boost = MaxHealthPlus(5.0f);
    // The provider goes in before the spawn, so the boost must already count while the unit is
    // initialised: current health has to equal the raised maximum, not the bare value for level 1.
    modifiers->AddProvider(boost);
    const auto unit = spawner->SpawnPlayerUnit(swordsman);
    ASSERT_NE(unit, nullptr);
    const float boosted = swordsman->GetHealthByLevel(1) + 5.0f;
    EXPECT_FLOAT_EQ(unit->MaxHealth().CurrentValue(), boosted);
    EXPECT_FLOAT_EQ(unit->CurrentHealth().Value(), boosted);

    std::vector<Engine::Ptr<AUnitController>> died;
    spawner->OnUnitDiedSignal().AddListener(
        [&died](Engine::Ptr<AUnitController> dead) { died.push_back(std::move(dead)); });
    unit->Terminate();
    EXPECT_EQ(died, std::vector<Engine::Ptr<AUnitController>>{unit});
    EXPECT_FALSE(modifiers->HasReceiver(unit.get()));
    EXPECT_TRUE(level->BattleEntities().empty());
    // Sampled after the death, so the test makes no assumption on whether leaving the manager
    // takes the boost away. For a unit still registered, adding 7 and removing 5 would move the
    // maximum by 2; here it must stay put.
    const float afterDeath = unit->MaxHealth().CurrentValue();
    modifiers->AddProvider(MaxHealthPlus(7.0f));
    modifiers->RemoveProvider(boost);
    EXPECT_FLOAT_EQ(unit->MaxHealth().CurrentValue(), afterDeath) << "later changes do not reach a dead unit";
}

TEST_F(UnitSpawnerTest, TheUnitsOfALevelThatEndedBeforeItsSceneAreFreedWithTheScene)
{
    // A closed mission lets go of its level first; its units, still standing, go with the scene afterwards.
    std::vector<Engine::Weak<AUnitController>> units;
    for (int i = 0; i < 2; ++i)
        units.push_back(spawner->SpawnPlayerUnit(swordsman));
    units.push_back(spawner->SpawnEnemyUnit(swordsman));
    // The level manager and the fixture both hold the level, so both let go before the scene is
    // destroyed. The handles to the scene and the spawner follow, since a remaining owner could
    // keep units alive. The list above holds weak pointers for the same reason.
    levels->SetCurrentLevelInstanceForTests(nullptr);
    level.reset();
    Engine::DestroyImmediate(scene->gameObject());
    scene.reset();
    spawner.reset();
    Step();
    for (size_t i = 0; i < units.size(); ++i)
        EXPECT_TRUE(units[i].expired()) << i;
}

TEST_F(UnitSpawnerTest, WhatCannotBeSpawnedIsLoggedAndSpawnsNothing)
{
    struct Case
    {
        const char* Name;
        bool Running;
        Engine::Ptr<AUnitDefinition> Definition;
        const char* Logged;
    };
    // Each case lacks one thing. This kind has a name and a template but is absent from the save
    // data, the Hammerer gets as far as the template check, and the Swordsman has both but no
    // level to enter.
    auto unsaved = Testing::MakeMeleeDefinition();
    unsaved->SetName("Lancer");
    unsaved->SetControllerTemplate(Testing::MakeUnitTemplate("Unsaved"));
    auto withoutTemplate = Unit<AUnitDefinition>("Hammerer");
    for (const Case& c : {
             Case{"a kind the player has no saved unit of", true, unsaved,
                  "[UnitSpawnerController] The player has no saved unit 'Lancer': nothing spawned"},
             Case{"a kind without a template", true, withoutTemplate,
                  "[UnitSpawnerController] The unit 'Hammerer' has no controller template"},
             Case{"no running level", false, swordsman,
                  "[UnitSpawnerController] No running level: the unit 'Swordsman' is not spawned"},
         })
    {
        SCOPED_TRACE(c.Name);
        levels->SetCurrentLevelInstanceForTests(c.Running ? level : nullptr);
        // Emptied for each case, so a message from an earlier one cannot satisfy a later check.
        log().Clear();
        EXPECT_EQ(spawner->SpawnPlayerUnit(c.Definition), nullptr);
        EXPECT_TRUE(log().ContainsFragment(c.Logged));
    }
    EXPECT_TRUE(level->BattleEntities().empty());
}

TEST_F(UnitSpawnerTest, WithWorldSpaceUIEverySpawnedUnitGetsAHealthBarAtItsBarPosition)
{
    const auto worldUIObject = Engine::GameObject::Create("WorldUI");
    Engine::GameObject::Create("Pool", worldUIObject->transform())->AddComponent<Engine::Pool>();
    const auto worldUI = worldUIObject->AddComponent<WorldUIController>();
    worldUI->m_HealthBarTemplate = Engine::Prefab::FromBuilder("HealthBar", [] {
        const auto bar = Engine::GameObject::Create("HealthBar");
        bar->AddComponent<WorldUIHealthBarDisplay>();
        return bar;
    });
    Engine::GameObject::Create("LevelCamera")->AddComponent<LevelPositionTranslator>();
    // Replaces the template from SetUp with one whose bar position is a child object of its own.
    // The bar is then expected to follow that child and not the unit's root.
    swordsman->SetControllerTemplate(Engine::Prefab::FromBuilder("WithBarPosition", [] {
        const auto object = Engine::GameObject::Create("WithBarPosition");
        Testing::AddUnitParts(object);
        const auto unit = object->AddComponent<MeleeUnitController>();
        unit->m_HPBarPosition = Engine::GameObject::Create("BarPosition", object->transform())->transform();
        return object;
    }));

    const auto unit = spawner->SpawnPlayerUnit(swordsman);
    ASSERT_NE(unit, nullptr);
    const auto bars = worldUIObject->GetComponentsInChildren<WorldUIHealthBarDisplay>();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->TransformToFollow(), unit->HpBarPosition());
    Engine::DestroyImmediate(worldUIObject);
}

TEST_F(UnitSpawnerTest, ATeamWithoutASpawnPointSpawnsAtTheOrigin)
{
    // Keeps the player's point alone. Team 0 still finds index 0, while 1 lies past the end of the
    // one-entry list and -1 below its start, and both fall back to the origin.
    spawner->SetTeamSpawnPoints({spawner->TeamSpawnPoints()[0]});
    EXPECT_EQ(spawner->GetSpawnPosition(0), Engine::Vector3(-5.0f, 0.0f, 0.0f));
    EXPECT_EQ(spawner->GetSpawnPosition(1), Engine::Vector3::zero());
    EXPECT_EQ(spawner->GetSpawnPosition(-1), Engine::Vector3::zero());
}

TEST_F(UnitSpawnerTest, TheActiveUnitsDebugDisplayRemovesItsObjectAsItStarts)
{
    const auto display = Engine::GameObject::Create("ActiveUnits");
    display->AddComponent<ActiveUnitsDebugDisplay>();
    Step();
    // The local pointer is still set here, so the check asks whether the object is alive, not
    // whether the pointer is null.
    EXPECT_FALSE(Engine::IsAlive(display));
}

} // namespace
} // namespace Cogfront::UnitSpawnerTests
