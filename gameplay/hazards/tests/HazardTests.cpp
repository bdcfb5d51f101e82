/*
 * Runs the hazards in a stepped game and checks their effect on units and bodies. A shared fixture
 * starts the game with the gameplay types registered and builds standing units of 100 health, so a
 * hit can be read as a plain difference. The barrel, bomb, area and beam tests use it directly;
 * the conveyor tests extend it with a belt and falling crates. The hazards are built in code, with
 * their fields set by the tests instead of being read from assets.
 */
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/hazards/BarrelController.h"
#include "gameplay/hazards/BeamVisualController.h"
#include "gameplay/hazards/BombController.h"
#include "gameplay/hazards/ConveyorBelt.h"
#include "gameplay/hazards/DamageAreaEffect.h"
#include "gameplay/testing/BattleTestSupport.h"
#include "platform/assets/Prefab.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/StrokeRenderer.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

namespace Cogfront::HazardTests
{
namespace
{

using Engine::Vector3;

// Each test gets its own unit definition and target list; the list is handed to each unit the
// fixture makes.
class HazardTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The types go into the registry before the game is created.
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        CreateGame();
        Step();
        definition = Testing::MakeMeleeDefinition();
        definition->BaseHealth = 100.0f;
    }

    void TearDown() override
    {
        // The units share this list; it is emptied before the base fixture takes the game down.
        targets->clear();
        GameFixture::TearDown();
    }

    // An enabled unit that stands where it is put.
    Engine::Ptr<MeleeUnitController> StandingUnit(int32_t team, Vector3 position)
    {
        auto unit = Testing::MakeUnit(definition, team, position, targets);
        unit->EnableBehaviour();
        unit->MovementController()->IsStatic = true;
        // An attack speed of 0 leaves the hazard under test as the source of health changes.
        unit->AttackSpeed().SetBaseValue(0.0f);
        return unit;
    }

    Engine::Ptr<BarrelController> Barrel(Vector3 position)
    {
        const auto object = Engine::GameObject::Create("Barrel");
        object->transform()->SetPosition(position);
        // Added before the controller, whose Awake looks for a body on its own object; without
        // gravity the barrel moves along x only.
        object->AddComponent<Engine::Rigidbody2D>()->SetGravityScale(0.0f);
        // One circle serves as the trigger that notices enemies and as the explosion's area.
        const auto area = object->AddComponent<Engine::CircleCollider2D>();
        area->SetIsTrigger(true);
        area->SetRadius(0.5f);
        const auto barrel = object->AddComponent<BarrelController>();
        barrel->m_Damage = 3.0f;
        // From rest, 0.5 a step reaches the limit of 4 in eight steps.
        barrel->m_Acceleration = 0.5f;
        barrel->m_MaxSpeed = 4.0f;
        barrel->m_PostTriggerDamping = 8.0f;
        barrel->m_ExplosionDelay = 0.5f;
        barrel->m_ExplosionArea = area;
        barrel->Initialize(0, 1.0f);
        // Until this call PhysicsStep leaves the velocity alone.
        barrel->EnableBehaviour();
        return barrel;
    }

    Engine::RebootRegistry reboots;
    Engine::Ptr<MeleeUnitDefinition> definition;
    std::shared_ptr<BattleTargetList> targets = std::make_shared<BattleTargetList>();
};

// Steps the barrel into two enemies at the same place, then moves one out of reach during the
// delay. The one left behind shows whether the explosion came once.
TEST_F(HazardTest, ABarrelNeverExceedsItsMaximumSpeedAndExplodesOnceAfterItsDelayWhateverTheEnemiesDo)
{
    const auto barrel = Barrel({0.0f, 0.0f, 0.0f});
    const auto first = StandingUnit(1, {3.0f, 0.0f, 0.0f});
    const auto second = StandingUnit(1, {3.0f, 0.0f, 0.0f});
    const auto body = barrel->GetComponent<Engine::Rigidbody2D>();
    float fastest = 0.0f;
    double triggeredAt = -1.0;
    // The 5 s bound ends the loop even if the barrel never explodes.
    while (Engine::IsAlive(barrel->gameObject()) && Engine::Time::timeAsDouble() < 5.0)
    {
        Step();
        // The step may have destroyed the barrel, whose body is read next.
        if (!Engine::IsAlive(barrel->gameObject()))
            break;
        fastest = std::max(fastest, body->velocity().x);
        EXPECT_LE(body->velocity().x, barrel->m_MaxSpeed + 1e-4f);
        if (barrel->Triggered() && triggeredAt < 0.0)
        {
            triggeredAt = Engine::Time::timeAsDouble();
            // The enemies walk away: the explosion still comes, and catches nobody.
            first->transform()->SetPosition({20.0f, 0.0f, 0.0f});
        }
    }
    // The value is still -1 when no step saw the barrel triggered.
    ASSERT_GE(triggeredAt, 0.0) << "the barrel reached the enemies";
    EXPECT_NEAR(fastest, barrel->m_MaxSpeed, 1e-4f);
    // Both moments are seen only after whole steps of 1/64 s, hence a tolerance of two.
    EXPECT_NEAR(Engine::Time::timeAsDouble() - triggeredAt, barrel->m_ExplosionDelay, 2.0 / 64.0);
    EXPECT_FLOAT_EQ(first->CurrentHealth().Value(), 100.0f);
    // One explosion leaves 100 - 3 = 97; two would leave 94.
    EXPECT_FLOAT_EQ(second->CurrentHealth().Value(), 97.0f) << "touched by both, the barrel exploded once";
}

TEST_F(HazardTest, ABombHitsTheEnemiesWhereItLandsAndLeavesItsChildOnItsSide)
{
    // The names take team 0's view: the bomb is on team 1, so `ally` is the unit hurt. It and
    // `enemy` stand 0.2 from the bomb, inside the radius of 1; `far` is 4 away.
    const auto ally = StandingUnit(0, {5.2f, 1.0f, 0.0f});
    const auto enemy = StandingUnit(1, {4.8f, 1.0f, 0.0f});
    const auto far = StandingUnit(1, {9.0f, 1.0f, 0.0f});
    const auto object = Engine::GameObject::Create("Bomb");
    object->transform()->SetPosition({5.0f, 1.0f, 0.0f});
    object->AddComponent<Engine::Rigidbody2D>()->SetGravityScale(0.0f);
    const auto area = object->AddComponent<Engine::CircleCollider2D>();
    area->SetIsTrigger(true);
    area->SetRadius(1.0f);
    const auto bomb = object->AddComponent<BombController>();
    bomb->m_Damage = 4.0f;
    bomb->m_ExplosionArea = area;
    Engine::Ptr<DamageAreaEffect> child;
    // The builder keeps a pointer to what it makes, so the test can examine the child.
    bomb->m_ChildEntityTemplate = Engine::Prefab::FromBuilder("Puddle", [&child] {
        const auto made = Engine::GameObject::Create("Puddle");
        child = made->AddComponent<DamageAreaEffect>();
        return made;
    });
    bomb->Initialize(1, 2.0f);
    Step();

    // The explosion runs inside this call, so the health is checked without a step.
    bomb->EnableBehaviour();
    EXPECT_FLOAT_EQ(ally->CurrentHealth().Value(), 92.0f) << "4 damage at power 2";
    EXPECT_FLOAT_EQ(enemy->CurrentHealth().Value(), 100.0f) << "its own side is spared";
    EXPECT_FLOAT_EQ(far->CurrentHealth().Value(), 100.0f);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->transform()->position(), Vector3(5.0f, 1.0f, 0.0f));
    EXPECT_EQ(child->Team(), 1);
    EXPECT_FLOAT_EQ(child->PowerFactor(), 2.0f);
    Step();
    EXPECT_FALSE(Engine::IsAlive(object)) << "the bomb goes with its explosion";
}

TEST_F(HazardTest, ADamageAreaHitsOnceOrEveryTickUntilItsLifetimeEnds)
{
    struct Case
    {
        const char* Name;
        bool OverTime;
        float TickInterval;
        float Lifetime;
        int Hits;
    };
    // Frames last 1/64 s. The four hits are the one at the start and the ticks at 0.5, 1 and 1.5
    // s, as the lifetime ends the area at 2 s. In the last case the first late update already adds
    // 1/64, more than 1/128, and terminates the area with no hit.
    for (const Case& test :
         {Case{"ticks of 0.5 s for 2 s", true, 0.5f, 2.0f, 4}, Case{"a single hit", false, 0.5f, 2.0f, 1},
          Case{"a lifetime shorter than a frame", true, 0.5f, 1.0f / 128.0f, 0}})
    {
        SCOPED_TRACE(test.Name);
        const auto enemy = StandingUnit(1, {0.0f, 0.0f, 0.0f});
        int hits = 0;
        enemy->CurrentHealth().ValueChanged().AddListener([&hits](float) { ++hits; });
        const auto object = Engine::GameObject::Create("Area");
        const auto zone = object->AddComponent<Engine::BoxCollider2D>();
        zone->SetIsTrigger(true);
        zone->SetSize({2.0f, 2.0f});
        const auto area = object->AddComponent<DamageAreaEffect>();
        area->m_DamagePerTick = 1.0f;
        area->m_IsDamageOverTime = test.OverTime;
        area->m_TickInterval = test.TickInterval;
        area->m_EffectLifetime = test.Lifetime;
        area->Initialize(0, 1.0f);
        // Longer than the longest lifetime of 2 s, so the area must be gone.
        StepSeconds(3.0);
        EXPECT_EQ(hits, test.Hits);
        EXPECT_FALSE(Engine::IsAlive(object));
        // The next case puts its enemy at the same place, and the listener refers to this round's
        // `hits`.
        Engine::DestroyImmediate(enemy->gameObject());
    }
}

// The start point and the end particles stay unset, so the test also covers a beam with missing
// parts.
TEST_F(HazardTest, ABeamSpansItsTwoPointsAndScalesItsEndsWithItsWidth)
{
    const auto object = Engine::GameObject::Create("Beam");
    const auto line = object->AddComponent<Engine::LineRenderer>();
    const auto beam = object->AddComponent<BeamVisualController>();
    beam->m_EndPoint = Engine::GameObject::Create("End")->transform();
    beam->m_StartParticles = Engine::GameObject::Create("Sparks")->AddComponent<Engine::ParticleSystem>();
    beam->UpdateBeam({1.0f, 4.0f, 0.0f}, {1.0f, 0.0f, 0.0f});
    beam->SetBeamWidth(0.25f);
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), Vector3(1.0f, 4.0f, 0.0f));
    EXPECT_EQ(line->GetPosition(1), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(beam->m_EndPoint->position(), Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(line->startWidth(), 0.25f);
    EXPECT_FLOAT_EQ(line->endWidth(), 0.25f);
    EXPECT_EQ(beam->m_StartParticles->transform()->localScale(), Vector3(0.25f, 0.25f, 0.25f));
}

class ConveyorBeltTest : public HazardTest
{
protected:
    Engine::Ptr<ConveyorBelt> MakeBelt()
    {
        const auto object = Engine::GameObject::Create("Belt");
        object->AddComponent<Engine::Rigidbody2D>()->SetBodyType(Engine::RigidbodyType2D::Static);
        // A height of 1 around the origin puts the belt's surface at y = 0.5.
        object->AddComponent<Engine::BoxCollider2D>()->SetSize({20.0f, 1.0f});
        const auto belt = object->AddComponent<ConveyorBelt>();
        belt->m_Direction = {1.0f, 0.0f};
        belt->m_Speed = 50.0f;
        return belt;
    }

    // A body without gravity just above the belt, moving down onto it.
    static Engine::Ptr<Engine::Rigidbody2D> Falling(float x)
    {
        const auto object = Engine::GameObject::Create("Crate");
        // The crate's radius is 0.25, so its underside starts at 0.55, just 0.05 above the belt.
        object->transform()->SetPosition({x, 0.8f, 0.0f});
        const auto body = object->AddComponent<Engine::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        object->AddComponent<Engine::CircleCollider2D>()->SetRadius(0.25f);
        // Moves against the belt's direction, so neither the stop nor the belt's speed can be
        // mistaken for its own motion.
        body->SetVelocity({-3.0f, -2.0f});
        return body;
    }

    // Steps until the belt lists `count` bodies (at most a second).
    void StepUntilListed(const ConveyorBelt& belt, size_t count)
    {
        for (int frame = 0; frame < 64 && belt.Bodies().size() < count; ++frame)
            Step();
        ASSERT_EQ(belt.Bodies().size(), count);
    }
};

TEST_F(ConveyorBeltTest, ABodyOnTheBeltStopsThenMovesWithIt)
{
    const auto belt = MakeBelt();
    const auto body = Falling(0.0f);
    StepUntilListed(*belt, 1);
    EXPECT_LE(std::abs(body->velocity().x), 1e-3f) << "stopped when it touched";
    // Gives the belt's fixed step time to run after the stop.
    Step(4);
    const float beltSpeed = belt->m_Speed * Engine::Time::fixedDeltaTime();
    EXPECT_NEAR(body->velocity().x, beltSpeed, 1e-3f);
    EXPECT_NEAR(body->velocity().y, 0.0f, 1e-3f);
}

TEST_F(ConveyorBeltTest, ABodyDestroyedOnTheBeltIsDroppedAtTheNextStepAndTheOthersStillMove)
{
    const auto belt = MakeBelt();
    const auto gone = Falling(-3.0f);
    const auto kept = Falling(3.0f);
    StepUntilListed(*belt, 2);
    Engine::DestroyImmediate(gone->gameObject());
    // Called directly, so the checks below follow a belt step made after the destruction without
    // waiting for a frame.
    belt->PhysicsStep(Engine::Time::fixedDeltaTime());
    EXPECT_EQ(belt->Bodies().size(), 1u);
    EXPECT_NEAR(kept->velocity().x, belt->m_Speed * Engine::Time::fixedDeltaTime(), 1e-3f);
}

} // namespace
} // namespace Cogfront::HazardTests
