/*
 * Exercises the world UI against a real pool, real units and a stepped game. The fixture builds a
 * controller with a pool below it, a bar template made in code and a level position translator;
 * the tests then obtain bars through the controller and drive them by damage, movement, despawning
 * and frame steps. They check when the controller becomes a service, how the bar and its damage
 * slide react over time, how pooled bars are reused and what happens when the followed transform
 * is gone.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "core/testing/GameTestSupport.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/testing/BattleTestSupport.h"
#include "gameplay/worldui/HealthBarDisplay.h"
#include "gameplay/worldui/WorldUIComponent.h"
#include "gameplay/worldui/WorldUIController.h"
#include "meta/api/LevelPositionTranslator.h"
#include "platform/assets/Prefab.h"
#include "platform/pooling/Pool.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Cogfront::WorldUITests
{
namespace
{

using Vesk::Core::GlobalManager::AGame;

class WorldUITest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        CreateGame();
        Step();
        const auto controllerObject = Engine::GameObject::Create("WorldUI");
        Engine::GameObject::Create("Pool", controllerObject->transform())->AddComponent<Engine::Pool>();
        // The pool has to be in place below the object first, since Awake looks for it there and
        // m_Pools is not set by hand.
        controller = controllerObject->AddComponent<WorldUIController>();
        // The builder wires the parts by hand and leaves m_MaxHealthText unset, so the tests also
        // run with an absent part. WorldUIHealthBarDisplay finds the HealthBarDisplay on the same
        // object in its Awake.
        controller->m_HealthBarTemplate = Engine::Prefab::FromBuilder("HealthBar", [] {
            const auto bar = Engine::GameObject::Create("HealthBar");
            const auto display = bar->AddComponent<HealthBarDisplay>();
            display->m_CanvasGroup = bar->AddComponent<Engine::CanvasGroup>();
            display->m_HealthBar =
                Engine::GameObject::Create("Health", bar->transform())->AddComponent<Engine::Slider>();
            display->m_DamageBar =
                Engine::GameObject::Create("Damage", bar->transform())->AddComponent<Engine::Slider>();
            display->m_HealthText = Engine::GameObject::Create("Text", bar->transform())->AddComponent<Engine::Text>();
            bar->AddComponent<WorldUIHealthBarDisplay>();
            return bar;
        });
        // Lets the controller, which has been waiting since its Awake, register itself as a
        // service.
        Engine::GameObject::Create("LevelCamera")->AddComponent<LevelPositionTranslator>();
        definition = Testing::MakeMeleeDefinition();
    }

    void TearDown() override
    {
        targets->clear();
        GameFixture::TearDown();
    }

    Engine::Ptr<MeleeUnitController> Unit()
    {
        auto unit = Testing::MakeUnit(definition, 1, {0.0f, 0.0f, 0.0f}, targets);
        unit->EnableBehaviour();
        unit->MovementController()->IsStatic = true;
        return unit;
    }

    Engine::Ptr<WorldUIHealthBarDisplay> BarOf(const Engine::Ptr<MeleeUnitController>& unit)
    {
        return controller->DisplayHealthBarDisplay(unit, unit->transform(), 1.0f);
    }

    bool IsSpawned(const Engine::Ptr<WorldUIHealthBarDisplay>& bar) const
    {
        return controller->m_Pools->IsSpawned(bar->gameObject());
    }

    Engine::RebootRegistry reboots;
    Engine::Ptr<WorldUIController> controller;
    Engine::Ptr<MeleeUnitDefinition> definition;
    std::shared_ptr<BattleTargetList> targets = std::make_shared<BattleTargetList>();
};

TEST_F(WorldUITest, TheControllerIsAServiceOnlyOnceTheLevelTranslatorIs)
{
    const auto object = Engine::GameObject::Create("Waiting");
    Engine::GameObject::Create("Pool", object->transform())->AddComponent<Engine::Pool>();
    // Clears away what SetUp made, so that neither the old controller nor the old translator can
    // satisfy the lookups below.
    Engine::DestroyImmediate(controller->gameObject());
    Engine::DestroyImmediate(AGame::Service<LevelPositionTranslator>()->gameObject());
    const auto waiting = object->AddComponent<WorldUIController>();
    // Awake has run, yet nothing is registered: the arrival of a new translator is what triggers
    // it.
    EXPECT_EQ(AGame::Service<WorldUIController>(), nullptr);
    Engine::GameObject::Create("LevelCamera")->AddComponent<LevelPositionTranslator>();
    EXPECT_EQ(AGame::Service<WorldUIController>(), waiting);
}

TEST_F(WorldUITest, ABarIsHiddenAtFullHealthShownAtTheFirstHitAndItsDamageBarFollowsAfterTheDelay)
{
    const auto unit = Unit();
    const auto bar = BarOf(unit);
    ASSERT_TRUE(bar);
    const auto& display = bar->m_HealthBarDisplay;
    EXPECT_FLOAT_EQ(display->m_CanvasGroup->alpha(), 0.0f);
    EXPECT_EQ(display->m_HealthText->text(), "10");

    unit->TakeDamage(2.0f);
    // A few frames pass, fewer than the delay and slide need, so the second hit interrupts the
    // first slide.
    Step(8);
    unit->TakeDamage(2.5f);
    EXPECT_FLOAT_EQ(display->m_CanvasGroup->alpha(), 1.0f);
    // 10 - 2 - 2.5 leaves 5.5 of 10, hence 0.55; the text floors 5.5 to 5.
    EXPECT_FLOAT_EQ(display->m_HealthBar->value(), 0.55f) << "the health bar jumps at once";
    EXPECT_EQ(display->m_HealthText->text(), "5");
    EXPECT_FLOAT_EQ(display->m_DamageBar->value(), 1.0f) << "the first slide had not completed";
    StepSeconds(0.45);
    EXPECT_FLOAT_EQ(display->m_DamageBar->value(), 1.0f) << "still waiting out its delay";
    // Brings the time since the second hit to 1.05 s, past the 0.5 s delay plus the 0.5 s slide,
    // so the bar has settled at 0.55.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(display->m_DamageBar->value(), 0.55f);

    bar->transform()->SetPosition({9.0f, 9.0f, 0.0f});
    unit->transform()->SetPosition({2.0f, 1.0f, 0.0f});
    Step();
    EXPECT_EQ(bar->transform()->position(), Engine::Vector3(2.0f, 1.0f, 0.0f)) << "it follows its unit";
}

TEST_F(WorldUITest, ADeadUnitsBarGoesBackToThePoolAndAReusedBarHearsNothingOfItsFormerUnit)
{
    const auto first = Unit();
    const auto bar = BarOf(first);
    // Takes all 10 health, so the unit's Died signal passes through the bar to the controller's
    // listener, which despawns it.
    first->TakeDamage(10.0f);
    EXPECT_FALSE(IsSpawned(bar)) << "back in the pool on death";

    const auto second = Unit();
    EXPECT_EQ(BarOf(second), bar) << "the pool hands the same bar out again";
    EXPECT_TRUE(IsSpawned(bar));

    // Despawned while its unit lives, then given to another: the first unit's death later leaves it alone.
    bar->Despawn();
    const auto third = Unit();
    ASSERT_EQ(BarOf(third), bar);
    // Were the listener on the second unit still there, this death would despawn the bar now
    // showing the third.
    second->TakeDamage(10.0f);
    EXPECT_TRUE(IsSpawned(bar));
    EXPECT_EQ(bar->m_HealthBarDisplay->Target(), std::static_pointer_cast<IDamageable>(third));
    third->TakeDamage(10.0f);
    EXPECT_FALSE(IsSpawned(bar));
}

TEST_F(WorldUITest, ABarWhoseFollowedTransformIsGoneLogsEveryFrameUntilDespawned)
{
    const auto unit = Unit();
    // A child of the unit, so the followed transform can be destroyed while the unit lives on and
    // does not send the bar away.
    const auto anchor = Engine::GameObject::Create("Anchor", unit->transform());
    const auto bar = controller->DisplayHealthBarDisplay(unit, anchor->transform(), 1.0f);
    Engine::DestroyImmediate(anchor);
    auto logged = [this] {
        int count = 0;
        for (const std::string& message : log().Messages())
            count += message.find("No transform to follow set for WorldUIComponent") != std::string::npos ? 1 : 0;
        return count;
    };
    Step(3);
    EXPECT_EQ(logged(), 3);
    // Once in the pool, the bar gets no more LateUpdate calls, so three further frames add nothing
    // to the count.
    bar->Despawn();
    Step(3);
    EXPECT_EQ(logged(), 3);
}

} // namespace
} // namespace Cogfront::WorldUITests
