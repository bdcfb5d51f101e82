/*
 * Exercises a ranged unit in a live battle level: running out of shots, range tolerance, choice of
 * target and the sample's authored projectiles. The tests set values on a shared definition,
 * create a shooter from it, step frames and read the outcome from the enemy's health or the
 * level's list of projectiles. Because the definition, the enemy and the level outlive one pass of
 * a loop, each pass sets up its values again and destroys its shooter before the next.
 */
#include <gtest/gtest.h>

#include "gameplay/level/LevelInstance.h"
#include "gameplay/projectiles/ArtileryProjectile.h"
#include "gameplay/spawning/UnitSpawnerController.h"
#include "gameplay/testing/BattleLevelFixture.h"
#include "gameplay/testing/BattleTestSupport.h"
#include "gameplay/units/RangedUnitController.h"
#include "platform/scene/Transform.h"

namespace Cogfront::RangedUnitTests
{
namespace
{

// An archer of the player's side at the origin facing an enemy at x = 3 that never dies and never moves; shots fly
// for 0.5 s and hit for 5, the melee fallback hits for 2 within 0.5.
class RangedUnitTest : public Testing::BattleLevelFixture
{
protected:
    void SetUp() override
    {
        BattleLevelFixture::SetUp();
        archer = Engine::MakeObject<RangedUnitDefinition>();
        archer->SetName("Archer");
        archer->BaseHealth = 1000.0f;
        archer->AttackRange = 4.0f;
        archer->AttackSpeed = 2.0f;
        archer->MaxShots = 3;
        archer->BaseMeleeDamage = 2.0f;
        archer->MeleeAttackSpeed = 1.0f;
        archer->MeleeAttackRange = 0.5f;
        archer->Projectile = Testing::MakeProjectileTemplate(0.5f);
        auto dummy = Testing::MakeMeleeDefinition(0.1f);
        dummy->BaseHealth = 1000.0f;
        dummy->BaseDamage = 0.0f;
        // Team 1 is the enemy side and the archer's units are made for team 0, so the two pick
        // each other as targets.
        enemy = Testing::MakeUnit(dummy, 1, {3.0f, 0.0f, 0.0f}, level->BattleTargets());
        enemy->EnableBehaviour();
    }

    // Enabling starts the first wind-up at once, so the definition and the target's position have
    // to be set before this call.
    Engine::Ptr<RangedUnitController> Shooter()
    {
        auto unit = Testing::MakeUnit<RangedUnitController>(archer, 0, Engine::Vector3::zero(), level->BattleTargets());
        unit->EnableBehaviour();
        return unit;
    }

    // Measured against the 1000 health given in SetUp; changing one number means changing the
    // other.
    float DamageTaken() const { return 1000.0f - enemy->CurrentHealth().Value(); }

    Engine::Ptr<RangedUnitDefinition> archer;
    Engine::Ptr<MeleeUnitController> enemy;
};

TEST_F(RangedUnitTest, LimitedShotsRunOutAtTheLastOneAndTheUnitFightsOnInMelee)
{
    // Both limits are swapped together: the archer is on the player's side, so limiting only the
    // enemies must leave it unlimited.
    for (const bool limited : {true, false})
    {
        SCOPED_TRACE(limited ? "shots limited for the player" : "shots limited for the enemies only");
        archer->LimitAmmoForPlayer = limited;
        archer->LimitAmmoForEnemy = !limited;
        enemy->transform()->SetPosition({3.0f, 0.0f, 0.0f});
        // The previous pass left the enemy wounded and within melee reach; without the reset its
        // damage would count towards this pass.
        enemy->ResetHealth();
        const auto unit = Shooter();
        int frames = 0;
        // With limited shots this ends at the third one. Unlimited shots keep the count at 0, so
        // the loop runs its full 320 frames, during which the unit goes on shooting.
        while (unit->ShotsFired() < 3 && frames++ < 64 * 5)
            Step();
        if (limited)
        {
            ASSERT_EQ(unit->ShotsFired(), 3);
            EXPECT_FALSE(unit->IsRangedAttacking()) << "switched at the third shot";
            EXPECT_EQ(unit->CurrentTarget(), nullptr) << "and dropped its target";
            Step(64 * 2);
            // Three shots of 5 make 15. The enemy at x = 3 is beyond the melee reach of 0.5, so
            // two more seconds' worth of frames must add nothing.
            EXPECT_FLOAT_EQ(DamageTaken(), 15.0f) << "three shots, then nothing at range";
            enemy->transform()->SetPosition({0.4f, 0.0f, 0.0f});
            Step(64 * 2);
            // Needed before the next check, since a difference of 0 would also be divisible by 2.
            EXPECT_GT(DamageTaken(), 15.0f);
            EXPECT_EQ(static_cast<int>(DamageTaken() - 15.0f) % 2, 0) << "melee strikes of 2";
        }
        else
        {
            Step(64 * 4);
            EXPECT_EQ(unit->ShotsFired(), 0) << "unlimited shots are not counted";
            EXPECT_TRUE(unit->IsRangedAttacking());
            EXPECT_GE(DamageTaken(), 25.0f) << "five shots and more";
        }
        Engine::DestroyImmediate(unit->gameObject());
        Step();
    }
}

TEST_F(RangedUnitTest, ATargetThatStepsAwayDuringTheWindUpIsShotUpToTheRangeTolerance)
{
    struct Case
    {
        float TargetX;
        bool Shot;
    };
    // The range is 4, so the two cases place the end of the tolerance between 0.5 and 0.6 beyond
    // it.
    for (const Case& c : {Case{4.5f, true}, Case{4.6f, false}})
    {
        SCOPED_TRACE(testing::Message() << "target at " << c.TargetX);
        // The target starts within range so that the wind-up begins; the step away comes only
        // afterwards.
        enemy->transform()->SetPosition({3.0f, 0.0f, 0.0f});
        const auto unit = Shooter();
        // The wind-up started at once; the target walks off before its hit frame (0.3 s in).
        enemy->transform()->SetPosition({c.TargetX, 0.0f, 0.0f});
        // Long enough to pass the hit frame but too short for the flight of 0.5 s to end, so a
        // fired shot is still in the list.
        Step(22);
        EXPECT_EQ(level->Projectiles().size(), c.Shot ? 1u : 0u);
        Engine::DestroyImmediate(unit->gameObject());
        Step(64);
    }
}

TEST_F(RangedUnitTest, AFrontalPriorityAboveOnePrefersTargetsAtTheShootersHeightWhileItShoots)
{
    enemy->transform()->SetPosition({3.0f, 1.0f, 0.0f});
    auto dummy = Testing::MakeMeleeDefinition(0.1f);
    const auto atHeight = Testing::MakeUnit(dummy, 1, {3.5f, 0.0f, 0.0f}, level->BattleTargets());
    atHeight->EnableBehaviour();
    struct Case
    {
        float Priority;
        bool Shooting;
        ITargetable* Expected;
    };
    // The raised enemy is nearer: its distance is the root of 3² + 1², about 3.16, against 3.5 for
    // the one at the shooter's height. Priority 1 and melee therefore pick the nearer, and only
    // priority 2 while shooting picks the other.
    for (const Case& c :
         {Case{1.0f, true, enemy.get()}, Case{2.0f, true, atHeight.get()}, Case{2.0f, false, enemy.get()}})
    {
        SCOPED_TRACE(testing::Message() << "priority " << c.Priority << (c.Shooting ? ", shooting" : ", in melee"));
        archer->LimitAmmoForPlayer = true;
        // Zero limited shots are the way to get a unit that fights in melee without waiting for it
        // to fire.
        archer->MaxShots = c.Shooting ? 3 : 0;
        const auto unit =
            Testing::MakeUnit<RangedUnitController>(archer, 0, Engine::Vector3::zero(), level->BattleTargets());
        unit->FrontalTargetPriority = c.Priority;
        // A unit that has not run yet counts as shooting and can be asked for its target directly.
        // The melee case has to run first, because the switch happens while frames are stepped.
        if (!c.Shooting)
        {
            unit->EnableBehaviour();
            Step(40);
            ASSERT_FALSE(unit->IsRangedAttacking());
        }
        Engine::Ptr<ITargetable> target;
        ASSERT_TRUE(unit->TryGetTarget(target));
        EXPECT_EQ(target.get(), c.Expected);
        Engine::DestroyImmediate(unit->gameObject());
        Step(40);
    }
}

TEST_F(RangedUnitTest, TheSampleRangedEnemiesShootTheirAuthoredShots)
{
    struct Case
    {
        const char* Unit;
        float TimeToReach;
        bool Homing;
    };
    auto dummy = Testing::MakeMeleeDefinition(0.1f);
    // Enough health to outlast both shooters, as the last check needs the same unit alive.
    dummy->BaseHealth = 1000.0f;
    const auto player = Testing::MakeUnit(dummy, 0, {-2.0f, 0.0f, 0.0f}, level->BattleTargets());
    player->EnableBehaviour();
    for (const Case& c : {Case{"FrostArcher", 0.6f, true}, Case{"Crossbowman", 0.35f, false}})
    {
        SCOPED_TRACE(c.Unit);
        const auto definition = Unit<RangedUnitDefinition>(c.Unit);
        ASSERT_NE(definition, nullptr);
        // Only the controller comes from the test; the projectile and its values remain those of
        // the sample definition.
        definition->SetControllerTemplate(Testing::MakeUnitTemplate<RangedUnitController>(c.Unit));
        const auto unit = spawner->SpawnEnemyUnit(definition);
        ASSERT_NE(unit, nullptr);
        unit->transform()->SetPosition(Engine::Vector3::zero());
        unit->EnableBehaviour();
        // Stops at the first projectile, so exactly one is in flight when its fields are read; 64
        // frames bound the wait.
        for (int frame = 0; frame < 64 && level->Projectiles().empty(); ++frame)
            Step();
        ASSERT_EQ(level->Projectiles().size(), 1u);
        const auto shot = std::dynamic_pointer_cast<ArtileryProjectile>(level->Projectiles()[0]);
        ASSERT_NE(shot, nullptr);
        EXPECT_FLOAT_EQ(shot->TimeToReach, c.TimeToReach);
        EXPECT_EQ(shot->IsHoming, c.Homing);
        EXPECT_EQ(shot->Team(), 1);
        Engine::DestroyImmediate(unit->gameObject());
        // Outlasts the longer flight of 0.6 s, so the shot lands and the list is empty for the
        // next pass.
        Step(64);
        EXPECT_TRUE(level->Projectiles().empty());
    }
    EXPECT_LT(player->CurrentHealth().Value(), 1000.0f);
}

} // namespace
} // namespace Cogfront::RangedUnitTests
