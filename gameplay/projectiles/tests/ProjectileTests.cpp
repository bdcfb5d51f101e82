/*
 * Fires real projectiles through the level's spawner and steps the game frame by frame to check
 * flight, landing, cleanup and failures. The expected frame counts rest on 64 frames a second, so
 * a flight of 0.5 s lands on the 32nd step after firing. The shared fixture supplies one target
 * with 10 health, and most checks read its health, the level's projectile list and the log.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/battle/ABattleEntity.h"
#include "gameplay/battle/Attacks.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelPools.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/utils/pooling/PoolManager.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/pooling/Pool.h"
#include "platform/render/ParticleSystem.h"
#include "gameplay/projectiles/ArtileryProjectile.h"
#include "gameplay/projectiles/GuidedProjectile.h"
#include "gameplay/projectiles/ProjectileSpawnerController.h"
#include "gameplay/testing/BattleLevelFixture.h"
#include "gameplay/testing/BattleTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"

namespace Cogfront::ProjectileTests
{
namespace
{

// An effect object that records the side and power it was made for.
class RecordedArea final : public ABattleEntity
{
public:
    bool DamagesBase() const override { return false; }
};

// Every test starts with one unit of team 1 standing 3 units along x from the origin, where the
// shots start.
class ProjectileTest : public Testing::BattleLevelFixture
{
protected:
    void SetUp() override
    {
        // The base goes first: the unit below is made with the targets of its `level`.
        BattleLevelFixture::SetUp();
        target = Testing::MakeUnit(Testing::MakeMeleeDefinition(), 1, {3.0f, 0.0f, 0.0f}, level->BattleTargets());
        target->EnableBehaviour();
    }

    // Base damage is 3 with no modifiers, so a hit at power 1 takes the target from 10 to 7.
    Engine::Ptr<AProjectile<>> Fire(const Engine::Ptr<Engine::Prefab>& shot, int32_t team = 0, float power = 1.0f)
    {
        return projectiles->SpawnProjectile(shot, Engine::Vector3::zero(), team,
                                            Engine::MakeObject<GuidedProjectile>(target, 3.0f), power);
    }

    float Health() const { return target->CurrentHealth().Value(); }

    Engine::Ptr<MeleeUnitController> target;
};

TEST_F(ProjectileTest, AShotLandsOnTheTargetAfterItsFlightTimeWhateverTheDistanceAlongItsArc)
{
    struct Case
    {
        float Distance;
        float TimeToReach;
        float ApexHeight;
    };
    // The first two cases differ only in distance and the next two only in time, which shows that
    // distance has no effect on the flight time. The last one adds height.
    for (const Case& c :
         {Case{1.0f, 0.5f, 0.0f}, Case{6.0f, 0.5f, 0.0f}, Case{6.0f, 1.0f, 0.0f}, Case{2.0f, 0.5f, 2.0f}})
    {
        SCOPED_TRACE(testing::Message() << "distance " << c.Distance << ", time " << c.TimeToReach << ", apex "
                                        << c.ApexHeight);
        target->transform()->SetPosition({c.Distance, 0.0f, 0.0f});
        target->ResetHealth();
        const auto shot = Fire(Testing::MakeProjectileTemplate(c.TimeToReach, c.ApexHeight), 0, 2.0f);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(level->Projectiles(), std::vector<Engine::Ptr<AProjectile<>>>{shot});
        // 0.5 and 1.0 times 64 are exact, giving 32 and 64, so the cast drops nothing.
        const int frames = static_cast<int>(c.TimeToReach * 64.0f);
        float highest = 0.0f;
        // Stops one step short of landing, so that the checks after the loop see the shot still in
        // flight and the target unhurt.
        for (int frame = 1; frame < frames; ++frame)
        {
            Step();
            const Engine::Vector3 at = shot->transform()->position();
            // For 32 frames this is step 16, where `_t` is 0.25 and the flight fraction 0.5. With
            // an apex of 2 the height is 2 * 0.5 * 0.5 * 2 = 1.
            if (frame == frames / 2)
            {
                EXPECT_NEAR(at.x, c.Distance / 2.0f, 1e-4f) << "halfway in half the time";
                EXPECT_NEAR(at.y, c.ApexHeight / 2.0f, 1e-4f) << "the arc's top: half the control point's height";
            }
            highest = std::max(highest, std::abs(at.y));
        }
        if (c.ApexHeight == 0.0f)
        {
            // Exact equality holds because each term of the arc's y is a product with zero.
            EXPECT_EQ(highest, 0.0f) << "a straight line between equal heights";
        }
        EXPECT_FALSE(shot->IsTerminated());
        EXPECT_FLOAT_EQ(Health(), 10.0f);
        // The landing step: damage, removal from the list and destruction of the object all happen
        // within it.
        Step();
        EXPECT_TRUE(shot->IsTerminated());
        EXPECT_FLOAT_EQ(Health(), 10.0f - 3.0f * 2.0f) << "the damage times the power factor";
        EXPECT_TRUE(level->Projectiles().empty());
        EXPECT_FALSE(Engine::IsAlive(shot->gameObject()));
    }
}

// The target moves 0.6 along x in mid-flight, just beyond `SANITY_DISTANCE`. The plain shot still
// lands at x = 3 and misses; the homing one takes up the new aim point and hits.
TEST_F(ProjectileTest, OnlyAHomingShotHitsATargetThatWalkedAwayDuringTheFlight)
{
    for (const bool homing : {false, true})
    {
        SCOPED_TRACE(homing ? "homing" : "not homing");
        target->transform()->SetPosition({3.0f, 0.0f, 0.0f});
        target->ResetHealth();
        const auto shot = Fire(Testing::MakeProjectileTemplate(0.5f, 1.0f, homing));
        Step(10);
        target->transform()->SetPosition({3.6f, 0.0f, 0.0f});
        // 10 + 22 steps make the 32 of a 0.5 s flight.
        Step(22);
        ASSERT_TRUE(shot->IsTerminated());
        EXPECT_FLOAT_EQ(Health(), homing ? 7.0f : 10.0f);
    }
}

TEST_F(ProjectileTest, AShotAtADestroyedTargetLandsWhereItWasWithoutDamageAndAnEffectShotStillLeavesItsEffect)
{
    std::vector<Engine::Ptr<RecordedArea>> areas;
    // The builder notes each area it makes, so the test can count the effects and inspect them
    // after the landing.
    const auto area = Engine::Prefab::FromBuilder("Area", [&areas] {
        const auto object = Engine::GameObject::Create("Area");
        areas.push_back(object->AddComponent<RecordedArea>());
        return object;
    });
    const auto plain = Fire(Testing::MakeProjectileTemplate(0.5f, 1.0f, true));
    const auto effect = Fire(Testing::MakeProjectileTemplate<EffectProjectile>(0.5f, 1.0f, true, area), 1, 1.5f);
    // Kept from before the landing, since the shot's object is destroyed in the step that ends it.
    const Engine::Ptr<Engine::Transform> landing = plain->transform();
    Step(10);
    // Ten steps in, both homing shots have read the aim point, and from here on the target no
    // longer exists for them.
    Engine::DestroyImmediate(target->gameObject());
    // Cleared so that the check for errors covers only the rest of the flight and the landing.
    log().Clear();
    Step(22);
    EXPECT_TRUE(plain->IsTerminated());
    // Exact, because at fraction 1 the start and control terms are multiplied by zero and only the
    // target remains.
    EXPECT_EQ(landing->position(), Engine::Vector3(3.0f, 0.0f, 0.0f)) << "the last known aim point";
    EXPECT_TRUE(log().Messages(Engine::LogLevel::Error).empty());
    // One area from two shots: the plain shot leaves nothing behind.
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0]->transform()->position(), Engine::Vector3(3.0f, 0.0f, 0.0f));
    EXPECT_EQ(areas[0]->Team(), 1) << "an enemy's effect fights for the enemies";
    EXPECT_FLOAT_EQ(areas[0]->PowerFactor(), 1.5f);
    EXPECT_TRUE(level->Projectiles().empty());
}

TEST_F(ProjectileTest, AnEndedShotShowsItsHitParticleFromTheLevelsPoolForTheParticlesDuration)
{
    Engine::GameObject::Create("Pools")->AddComponent<PoolManager>();
    const auto pools = Engine::GameObject::Create("LevelPools")->AddComponent<LevelPools>();
    // The ending shot looks for its pools through the level's scene handler, so they have to be
    // set there before it lands.
    scene->SetLevelPoolController(pools);
    const auto spark = Engine::Prefab::FromBuilder("Spark", [] {
        const auto object = Engine::GameObject::Create("Spark");
        object->AddComponent<Engine::ParticleSystem>()->main().duration = 0.5f;
        return object;
    });
    const auto template_ = Engine::Prefab::FromBuilder("SparkingShot", [spark] {
        const auto object = Engine::GameObject::Create("SparkingShot");
        const auto projectile = object->AddComponent<ArtileryProjectile>();
        // 0.25 s is 16 steps. It is set in the builder, so it is in place before the spawner
        // initializes the shot.
        projectile->TimeToReach = 0.25f;
        projectile->SetHitParticleTemplate(spark);
        return object;
    });
    Fire(template_);
    Step(16);
    const auto sparks = pools->Pool()->GetComponentsInChildren<Engine::ParticleSystem>();
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_TRUE(pools->Pool()->IsSpawned(sparks[0]->gameObject()));
    EXPECT_EQ(sparks[0]->transform()->position(), Engine::Vector3(3.0f, 0.0f, 0.0f));
    // The particle's 0.5 s is 32 frames: after 31 it must still be out, and two more steps carry
    // it past the end.
    Step(31);
    EXPECT_TRUE(pools->Pool()->IsSpawned(sparks[0]->gameObject()));
    Step(2);
    EXPECT_FALSE(pools->Pool()->IsSpawned(sparks[0]->gameObject())) << "back in the pool after 0.5 s";
}

// The modifier throws before `TakeDamage` is reached. `Behaviour` catches it, logs it and still
// calls `Terminate`, so the spawner's cleanup empties the list as after a normal hit.
TEST_F(ProjectileTest, AHitThatFailsIsLoggedAndStillEndsTheShot)
{
    struct FailingModifier final : AHitModifier
    {
        void ModifyHit(IDamageable&, AttackInfo&) override { throw Engine::InvalidOperationException("no template"); }
    };
    const std::vector<Engine::Ptr<AHitModifier>> failing{Engine::MakeObject<FailingModifier>()};
    // Calls the spawner directly, as `Fire` passes no modifiers.
    const auto shot = projectiles->SpawnProjectile(Testing::MakeProjectileTemplate(0.25f), Engine::Vector3::zero(), 0,
                                                   Engine::MakeObject<GuidedProjectile>(target, 3.0f, failing), 1.0f);
    log().Clear();
    Step(16);
    EXPECT_TRUE(shot->IsTerminated());
    EXPECT_TRUE(level->Projectiles().empty());
    EXPECT_TRUE(log().ContainsFragment("[ArtileryProjectile] The hit failed"));
}

TEST_F(ProjectileTest, ATemplateThatCannotFireIsLoggedAndFiresNothing)
{
    // Implements the interface but is no `GuidedProjectile`, so the cast in the typed `Initialize`
    // gives null and throws.
    struct WrongParams final : Engine::Object, IProjectileParams
    {
        float BaseDamage() const override { return 0.0f; }
        const Engine::Ptr<ITargetable>& Target() const override { return none; }
        void SetTarget(Engine::Ptr<ITargetable>) override {}
        const std::vector<Engine::Ptr<AHitModifier>>& HitModifiers() const override { return modifiers; }
        Engine::Ptr<IProjectileParams> GetCopy() const override { return nullptr; }
        // Members rather than temporaries, because the getters above return references to them.
        Engine::Ptr<ITargetable> none;
        std::vector<Engine::Ptr<AHitModifier>> modifiers;
    };
    struct Case
    {
        const char* Name;
        Engine::Ptr<Engine::Prefab> Template;
        Engine::Ptr<IProjectileParams> Parameters;
        const char* Logged;
    };
    const auto empty = Engine::Prefab::FromBuilder("Rock", [] { return Engine::GameObject::Create("Rock"); });
    // The cases fail at three different points of `SpawnProjectile`: in `Initialize`, at the
    // component lookup and at the check for a null template.
    for (const Case& c : {
             Case{"parameters of another kind", Testing::MakeProjectileTemplate(), Engine::MakeObject<WrongParams>(),
                  "[ProjectileSpawnerController] The projectile 'Shot' could not be fired"},
             Case{"a template without a projectile", empty, Engine::MakeObject<GuidedProjectile>(target, 1.0f),
                  "[ProjectileSpawnerController] The template 'Rock' has no projectile"},
             Case{"no template", nullptr, Engine::MakeObject<GuidedProjectile>(target, 1.0f),
                  "[ProjectileSpawnerController] No projectile template: nothing fired"},
         })
    {
        SCOPED_TRACE(c.Name);
        // Cleared for each case, so a message from an earlier one cannot satisfy the check.
        log().Clear();
        EXPECT_EQ(projectiles->SpawnProjectile(c.Template, Engine::Vector3::zero(), 0, c.Parameters, 1.0f), nullptr);
        EXPECT_TRUE(log().ContainsFragment(c.Logged));
        // Listing comes after a successful `Initialize`, so a failed launch never reaches the
        // list.
        EXPECT_TRUE(level->Projectiles().empty());
    }
}

} // namespace
} // namespace Cogfront::ProjectileTests
