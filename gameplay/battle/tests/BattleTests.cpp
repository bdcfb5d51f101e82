/*
 * Plays small battles in a stepped game and checks detection, area damage, targeting, health,
 * freezes, attack timing, knockback, depth and animation cancelling. The fixture starts the game,
 * a recorder for the damage numbers and a melee definition; its `Unit` helper spawns enabled units
 * that share one target list. Time moves only when a test steps it, so expectations lie between
 * steps at chosen clock times. Most tests place units by hand, act once and read health, velocity
 * or events.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/battle/ABattleEntity.h"
#include "gameplay/battle/Attacks.h"
#include "gameplay/battle/BattleEntityAreaDetector.h"
#include "gameplay/battle/BattlefieldPhysics.h"
#include "gameplay/battle/Effects.h"
#include "gameplay/battle/EffectsController.h"
#include "gameplay/battle/MovementController.h"
#include "gameplay/testing/BattleTestSupport.h"
#include "gameplay/units/MeleeUnitController.h"
#include "gameplay/units/UnitAnimationController.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Cogfront::BattleTests
{
namespace
{

using Engine::Vector3;
using Testing::MakeMeleeDefinition;
using Testing::MakeUnit;

// A battle entity that only counts what happens to it.
class CountingEntity final : public ABattleEntity
{
public:
    // Reaching the player's base has no meaning in these tests, so the entity costs no life.
    bool DamagesBase() const override { return false; }
};

class BattleTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // Registration comes before the game is created and before any unit, as both follow in
        // this setup.
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        CreateGame();
        Step();
        // The recorder exists before the first hit, so tests can count the numbers shown from
        // zero.
        numbers = Engine::GameObject::Create("Numbers")->AddComponent<Testing::RecordedVitalNumbers>();
        definition = MakeMeleeDefinition();
    }

    // The units and their shared target list hold each other until the level lets go of the list.
    void TearDown() override
    {
        // Emptied before the base fixture tears the game down.
        targets->clear();
        GameFixture::TearDown();
    }

    // Uses the definition current at the time of the call, so a test that needs other values
    // replaces `definition` before it spawns. Enabling is the step that separates these units from
    // one still falling in, which cannot be hurt.
    Engine::Ptr<MeleeUnitController> Unit(int32_t team, Vector3 position, Testing::UnitParts parts = {})
    {
        auto unit = MakeUnit(definition, team, position, targets, parts);
        unit->EnableBehaviour();
        return unit;
    }

    // Steps until the scaled clock reads `seconds`.
    void StepUntil(double seconds)
    {
        // The small margin absorbs rounding in the summed clock, which could otherwise cost one
        // frame too many. The time is absolute, not counted from the call.
        while (Engine::Time::timeAsDouble() + 1e-9 < seconds)
            Step();
    }

    Engine::RebootRegistry reboots;
    Engine::Ptr<Testing::RecordedVitalNumbers> numbers;
    Engine::Ptr<MeleeUnitDefinition> definition;
    std::shared_ptr<BattleTargetList> targets = std::make_shared<BattleTargetList>();
};

TEST_F(BattleTest, OnlySolidCollidersOfBattleEntitiesEnterADetectorsArea)
{
    const auto area = Engine::GameObject::Create("Area");
    area->AddComponent<Engine::BoxCollider2D>()->SetSize({4.0f, 4.0f});
    const auto detector = area->AddComponent<BattleEntityAreaDetector>();
    std::vector<std::string> entered;
    detector->EntityEntered().AddListener(
        [&entered](Engine::Ptr<IBattleEntity> entity) { entered.push_back(entity->EntityObject()->Name()); });

    // Each arrival is placed in the middle of the area without gravity, so it stays inside while
    // the test steps.
    auto arrive = [](const char* name, bool trigger, bool entity) {
        const auto object = Engine::GameObject::Create(name);
        object->transform()->SetPosition({0.0f, 0.0f, 0.0f});
        object->AddComponent<Engine::Rigidbody2D>()->SetGravityScale(0.0f);
        object->AddComponent<Engine::CircleCollider2D>()->SetIsTrigger(trigger);
        if (entity)
            object->AddComponent<CountingEntity>();
    };
    // The first two each miss one condition, being solid or being a battle entity; the third meets
    // both and is the only name expected.
    arrive("trigger entity", true, true);
    arrive("solid object", false, false);
    arrive("solid entity", false, true);
    Step(3);
    EXPECT_EQ(entered, std::vector<std::string>{"solid entity"});
}

TEST_F(BattleTest, AreaDamageSparesTheCastersTeamAndHitsOncePerColliderInside)
{
    const auto area = Engine::GameObject::Create("Blast");
    const auto zone = area->AddComponent<Engine::BoxCollider2D>();
    zone->SetIsTrigger(true);
    // The zone covers -1 to 1 on both axes: the units at heights 0.5 and -0.5 are inside, the one
    // at x = 5 is not.
    zone->SetSize({2.0f, 2.0f});
    const auto ally = Unit(0, {0.0f, 0.5f, 0.0f});
    const auto enemy = Unit(1, {0.0f, -0.5f, 0.0f});
    // A second collider on the same unit, still inside the zone, so one blast reaches that unit
    // twice.
    enemy->gameObject()->AddComponent<Engine::CircleCollider2D>()->SetOffset({0.3f, 0.0f});
    const auto outside = Unit(1, {5.0f, 0.0f, 0.0f});
    Step();

    // Cast by team 1: the unit of team 0 drops from 10 to 7 and the unit of team 1 is spared.
    BattleEntityAreaDetector::DealAOEDamage(area.get(), *zone, 3.0f, 1, nullptr);
    EXPECT_FLOAT_EQ(ally->CurrentHealth().Value(), 7.0f);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth().Value(), 10.0f) << "the caster's own team is never hit";

    // Cast by team 0: two hits of 3 take the enemy from 10 to 4.
    BattleEntityAreaDetector::DealAOEDamage(area.get(), *zone, 3.0f, 0, nullptr);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth().Value(), 4.0f) << "two colliders in the area, two hits";
    EXPECT_FLOAT_EQ(outside->CurrentHealth().Value(), 10.0f);
}

TEST_F(BattleTest, TheNearestEnemyAheadIsChosenAndTiesGoToTheLaterOne)
{
    const auto ally = Unit(0, {0.0f, 0.0f, 0.0f});
    // Both enemies ahead are equally far from the ally, the square root of 5, so only their order
    // in the list can decide. The one behind is nearer at 0.5, which shows that direction counts
    // before distance.
    const auto first = Unit(1, {2.0f, 1.0f, 0.0f});
    const auto second = Unit(1, {2.0f, -1.0f, 0.0f});
    Unit(1, {-0.5f, 0.0f, 0.0f}); // behind: never chosen
    Engine::Ptr<ITargetable> target;
    ASSERT_TRUE(ally->TryGetTarget(target));
    EXPECT_EQ(target.get(), static_cast<ITargetable*>(second.get()));
}

TEST_F(BattleTest, AUnitWithOnlyEnemiesBehindItWalksInItsDefaultDirection)
{
    definition = MakeMeleeDefinition(1.0f, 1.0f, 2.0f);
    const auto ally = Unit(0, {0.0f, 0.0f, 0.0f});
    // Held static, so the enemy cannot walk past the ally and become a target ahead of it.
    Unit(1, {-3.0f, 0.0f, 0.0f})->MovementController()->IsStatic = true;
    Step(10);
    Engine::Ptr<ITargetable> target;
    EXPECT_FALSE(ally->TryGetTarget(target));
    EXPECT_FALSE(ally->MovementController()->HasTarget());
    // With no target set, the velocity can only come from the default direction, which points to
    // positive x for team 0.
    EXPECT_GT(ally->MovementController()->Rigidbody()->velocity().x, 0.5f);
    EXPECT_GT(ally->transform()->position().x, 0.0f);
}

TEST_F(BattleTest, AUnitFallingInTakesNoDamageAndShowsNoNumber)
{
    // Made directly and not through `Unit`, so its behaviour is never enabled and it still counts
    // as falling in.
    const auto unit = MakeUnit(definition, 1, {0.0f, 0.0f, 0.0f}, targets);
    unit->TakeDamage(4.0f);
    EXPECT_FLOAT_EQ(unit->CurrentHealth().Value(), 10.0f);
    EXPECT_TRUE(numbers->Numbers.empty());
}

TEST_F(BattleTest, AHitOfTheRemainingHealthKillsOnceShowsTheWholeNumberAndLaterHitsAreIgnored)
{
    const auto unit = Unit(1, {0.0f, 0.0f, 0.0f});
    int died = 0;
    unit->Died().AddListener([&died] { ++died; });
    // Exactly the full health of 10, the smallest hit that kills.
    unit->TakeDamage(10.0f);
    EXPECT_FLOAT_EQ(unit->CurrentHealth().Value(), 0.0f);
    EXPECT_TRUE(unit->IsDead());
    EXPECT_EQ(died, 1);
    ASSERT_EQ(numbers->Numbers.size(), 1u);
    EXPECT_EQ(numbers->Numbers[0].Value, 10);
    EXPECT_EQ(numbers->Numbers[0].Type, VitalNumberType::Default);

    // Neither another hit nor enabling the unit again may bring back a death event, a number or a
    // valid target.
    unit->TakeDamage(3.0f);
    unit->EnableBehaviour();
    EXPECT_EQ(died, 1);
    EXPECT_EQ(numbers->Numbers.size(), 1u);
    EXPECT_FALSE(unit->IsTargetable()) << "a dead unit is not enabled again";
    // The object outlives the death by the length of its animation, so the test steps on before it
    // looks.
    Step(20);
    EXPECT_FALSE(Engine::IsAlive(unit->gameObject())) << "gone after its death animation";
}

TEST_F(BattleTest, TheNumberOfAHitIsItsDamageTruncatedAndSaturatedWithNaNShownAsZero)
{
    struct Case
    {
        float Damage;
        int32_t Shown;
    };
    // Truncation takes 2.7 to 2, not 3. The infinities stop at the ends of the 32-bit range, and
    // the lowest value is written as a subtraction because 2147483648 does not fit an `int`
    // literal.
    for (const Case& test : {Case{2.7f, 2}, Case{std::numeric_limits<float>::infinity(), 2147483647},
                             Case{-std::numeric_limits<float>::infinity(), -2147483647 - 1},
                             Case{std::numeric_limits<float>::quiet_NaN(), 0}})
    {
        SCOPED_TRACE(test.Damage);
        numbers->Numbers.clear();
        // A fresh unit for each case, since an infinite hit leaves the last one dead and deaf to
        // further damage.
        Unit(1, {0.0f, 0.0f, 0.0f})->TakeDamage(test.Damage);
        ASSERT_EQ(numbers->Numbers.size(), 1u);
        EXPECT_EQ(numbers->Numbers[0].Value, test.Shown);
    }
}

TEST_F(BattleTest, AUnitDestroyedByItsScenesUnloadingStillDies)
{
    const Engine::Scene battle = Engine::SceneManager::CreateScene("Battle");
    const auto unit = Unit(1, {0.0f, 0.0f, 0.0f});
    // Moved out of the fixture's scene, so that unloading takes down this unit and not the
    // recorder or the game.
    Engine::SceneManager::MoveGameObjectToScene(unit->gameObject(), battle);
    int died = 0;
    unit->Died().AddListener([&died] { ++died; });
    // No damage is dealt here; the death has to come from the destruction alone, and just once.
    Engine::SceneManager::UnloadSceneAsync(battle);
    Step(2);
    EXPECT_EQ(died, 1);
    EXPECT_TRUE(unit->IsDead());
}

TEST_F(BattleTest, AFreezeHitOnAUnitWithoutEffectsIsLoggedAndStillDamages)
{
    auto freeze = Engine::MakeObject<ApplyEffectModifier>();
    freeze->SetEffect(Engine::MakeObject<FreezeEffectTypeDefinition>());
    freeze->SetEffectData(Engine::MakeObject<FreezeEffectData>(1.0f));
    definition->HitModifiers = {freeze};
    const auto attacker = Unit(0, {0.0f, 0.0f, 0.0f});
    // Built without an effects controller, so the freeze has nowhere to go.
    const auto target = Unit(1, {0.5f, 0.0f, 0.0f}, {.Effects = false});
    attacker->ApplyDamageToTarget(*target);
    EXPECT_TRUE(log().ContainsFragment("Missing effects controller"));
    // The hit of 5 still lands, taking the health from 10 to 5, so a modifier that cannot apply
    // does not cancel the damage.
    EXPECT_FLOAT_EQ(target->CurrentHealth().Value(), 5.0f);
}

TEST_F(BattleTest, FreezesAddUpFromTheFirstAndAFreezeOfZeroNeverStuns)
{
    struct Case
    {
        const char* Name;
        float Duration;
        double StunnedUntil;
    };
    // The second freeze adds its 1 s to the first entry, so the stun ends 2 s after the first
    // freeze and not 1.5 s.
    for (const Case& test : {Case{"two freezes of 1 s, 0.5 s apart", 1.0f, 2.0}, Case{"a freeze of 0", 0.0f, 0.0}})
    {
        SCOPED_TRACE(test.Name);
        const auto unit = Unit(1, {0.0f, 0.0f, 0.0f});
        const auto freeze = Engine::MakeObject<FreezeEffectTypeDefinition>();
        const double start = Engine::Time::timeAsDouble();
        bool everStunned = false;
        auto apply = [&] {
            // New data for every call, because the effect keeps the first object and lengthens it.
            // The kind is the same object each time, which is what makes both freezes meet in one
            // instance.
            unit->EffectsController()->ApplyEffect(freeze, Engine::MakeObject<FreezeEffectData>(test.Duration));
        };
        apply();
        while (Engine::Time::timeAsDouble() < start + 3.0)
        {
            Step();
            const double elapsed = Engine::Time::timeAsDouble() - start;
            // The window is 1/64 s wide and open at its end, so frames of that length fall into it
            // exactly once.
            if (elapsed >= 0.5 && elapsed < 0.5 + 1.0 / 64.0)
                apply();
            everStunned = everStunned || unit->IsStunned();
            // The margins of 0.05 s leave room for the frames in which the stun starts and ends.
            // For the freeze of 0 this condition is never met, and only the check below applies.
            if (elapsed > 0.05 && elapsed < test.StunnedUntil - 0.05)
            {
                EXPECT_TRUE(unit->IsStunned()) << elapsed;
            }
            if (elapsed > test.StunnedUntil + 0.05)
            {
                EXPECT_FALSE(unit->IsStunned()) << elapsed;
            }
        }
        // Covers the first frames too, which the margins skip: a freeze of 0 must not stun even
        // for one frame.
        EXPECT_EQ(everStunned, test.StunnedUntil > 0.0);
        Engine::DestroyImmediate(unit->gameObject());
    }
}

TEST_F(BattleTest, ATargetAtTheAttackRangeIsAttackedAndStruckWithinTheToleranceAfterTheWindUp)
{
    struct Case
    {
        float MovedTo;
        bool Struck;
    };
    // Range 1: the strike lands at 1.3 s (cooldown 1 s, hit frame 0.3 s into the attack).
    for (const Case& test : {Case{1.5f, true}, Case{1.6f, false}})
    {
        SCOPED_TRACE(test.MovedTo);
        // Drops the units of the case before, so the attacker has only this case's target to
        // choose.
        targets->clear();
        const double start = Engine::Time::timeAsDouble();
        const auto attacker = Unit(0, {0.0f, 0.0f, 0.0f});
        // Counts the cooldown from now, which puts the attack at 1 s and its hit frame at 1.3 s.
        attacker->LastAttackTime = static_cast<float>(start);
        const auto target = Unit(1, {1.0f, 0.0f, 0.0f});
        target->MovementController()->IsStatic = true;
        target->AttackSpeed().SetBaseValue(0.0f);
        // Between the start of the attack and its hit frame, so the target moves away during the
        // wind-up.
        StepUntil(start + 1.1);
        EXPECT_TRUE(attacker->MovementController()->IsStatic) << "standing to attack";
        target->transform()->SetPosition({test.MovedTo, 0.0f, 0.0f});
        // Past the hit at 1.3 s but before a second cooldown could end, so any lost health comes
        // from this one strike.
        StepUntil(start + 1.45);
        EXPECT_EQ(target->CurrentHealth().Value() < 10.0f, test.Struck);
        Engine::DestroyImmediate(attacker->gameObject());
        Engine::DestroyImmediate(target->gameObject());
    }
}

TEST_F(BattleTest, AnAttackSpeedOfTwoStrikesAtMostEveryHalfSecond)
{
    definition = MakeMeleeDefinition(1.0f, 2.0f);
    // Enough health for the target to outlast every strike of the test; with the usual 10 it would
    // die early and end the record.
    definition->BaseHealth = 1000.0f;
    const auto attacker = Unit(0, {0.0f, 0.0f, 0.0f});
    const auto target = Unit(1, {0.8f, 0.0f, 0.0f});
    target->AttackSpeed().SetBaseValue(0.0f);
    std::vector<double> strikes;
    // Each change of health is taken as one strike and stamped with the scaled clock.
    target->CurrentHealth().ValueChanged().AddListener(
        [&strikes](float) { strikes.push_back(Engine::Time::timeAsDouble()); });
    StepUntil(4.0);
    // Without this minimum the loop below could pass with nothing to compare. An attack speed of 2
    // means 1 / 2 = 0.5 s between strikes, less a margin for clock rounding.
    ASSERT_GE(strikes.size(), 4u);
    for (size_t index = 1; index < strikes.size(); ++index)
        EXPECT_GE(strikes[index] - strikes[index - 1], 0.5 - 1e-6);
}

TEST_F(BattleTest, AStaticUnitHasNoVelocityAfterAnyPhysicsStep)
{
    const auto unit = Unit(1, {0.0f, 0.0f, 0.0f});
    // The stun is what makes the unit static; the movement controller then clears its velocity on
    // each physics step.
    unit->ToggleStun(true);
    Step();
    ASSERT_TRUE(unit->MovementController()->IsStatic) << "a stunned unit stands still";
    auto knock = Engine::MakeObject<ApplyKnockbackModifier>();
    knock->OverrideDirection = true;
    knock->Direction = {0.0f, 2.0f};
    // Repeated so that a knock landing at different points between physics steps is cleared every
    // time.
    for (int frame = 0; frame < 5; ++frame)
    {
        Engine::Ptr<Engine::Transform> source = Engine::GameObject::Create("Source")->transform();
        AttackInfo fromSource(source.get(), 1.0f);
        knock->ModifyHit(*unit, fromSource);
        // Read before any step: the knock itself goes through, and only the next physics step
        // removes it.
        EXPECT_FLOAT_EQ(unit->MovementController()->Rigidbody()->velocity().y, 10.0f) << "pushed straight up";
        Step(2); // at least one physics step
        EXPECT_EQ(unit->MovementController()->Rigidbody()->velocity(), Engine::Vector2()) << frame;
    }
}

TEST_F(BattleTest, DepthFollowsTheHeightOnTheScreen)
{
    // With height limits of -1 and 1 the depth is (y + 1) / 2, so 1 gives 1 and 0 gives 0.5. The
    // height of -3 lies below the limits and gives -1, which shows that nothing is clamped.
    for (const auto& [y, z] : {std::pair{1.0f, 1.0f}, std::pair{-3.0f, -1.0f}, std::pair{0.0f, 0.5f}})
    {
        const auto object = Engine::GameObject::Create("Sorted");
        // The starting depth of 7 matches none of the expected values, so an update that did not
        // run would show.
        object->transform()->SetPosition({0.0f, y, 7.0f});
        object->AddComponent<ZPositionUpdater>();
        Step();
        EXPECT_FLOAT_EQ(object->transform()->localPosition().z, z) << y;
    }
}

TEST_F(BattleTest, StartingDeathDuringAnAttackEndsTheAttacksAwaitableCancelled)
{
    const auto unit = Unit(0, {0.0f, 0.0f, 0.0f});
    Engine::Task<> attack = unit->Animator()->PlayAnimation(UnitAnimationController::Attack);
    Step(3);
    // The attack must still be playing here, or the cancellation below would have nothing to
    // cancel.
    ASSERT_FALSE(attack.IsCompleted());
    Engine::Task<> death = unit->Animator()->PlayAnimation(UnitAnimationController::Death);
    // Checked without a step in between: starting the death animation cancels the attack at once,
    // not on the next frame.
    EXPECT_TRUE(attack.IsCanceled());
    Step(30);
    // The death animation runs to its own end, so the cancellation touches only the animation it
    // replaced.
    EXPECT_TRUE(death.IsCompletedSuccessfully());
}

} // namespace
} // namespace Cogfront::BattleTests
