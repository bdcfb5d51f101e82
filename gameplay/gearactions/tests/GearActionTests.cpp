/*
 * Exercises the gear actions in a running sample level: firing projectiles, boosting a source, and
 * spawning units and entities. The fixture builds the level, then a small gear machine, and hands
 * its action gear to the tests, which call TryTrigger directly instead of filling the gear. Time
 * moves only through Step, and the timing checks count 64 frames to the second. Results are read
 * back from the level's own lists of projectiles and battle entities, so what one case leaves
 * there is seen by the next case in the same test.
 */
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/battle/ABattleEntity.h"
#include "gameplay/gearactions/BoostSourceRotationAction.h"
#include "gameplay/gearactions/SpawnGearActions.h"
#include "gameplay/gearactions/SpawnProjectileGearAction.h"
#include "gameplay/gears/ActionGearController.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/gears/SourceGearController.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/level/LevelInstance.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/modifiers/SourceGearSpeedMultiplierModifier.h"
#include "gameplay/projectiles/ArtileryProjectile.h"
#include "gameplay/projectiles/GuidedProjectile.h"
#include "gameplay/targeting/TargetResolvers.h"
#include "gameplay/testing/BattleLevelFixture.h"
#include "gameplay/testing/BattleTestSupport.h"
#include "gameplay/testing/GearMachineScene.h"
#include "gameplay/units/GameplaySaveData.h"
#include "platform/assets/Prefab.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "progression/modifiers/ModifierManager.h"

namespace Cogfront::GearActionTests
{
namespace
{

// A battle entity that keeps what it was made for.
class RecordedEntity final : public ABattleEntity
{
public:
    bool DamagesBase() const override { return false; }
};

// The sample level with a gear machine of a source at (0, 0) and an action gear at (1, 0) at x = -4.
class GearActionTest : public Testing::BattleLevelFixture
{
protected:
    void SetUp() override
    {
        // The base goes first because it provides the scene that receives the machine's grid two
        // lines below.
        BattleLevelFixture::SetUp();
        machine = std::make_unique<Testing::GearMachineScene>(std::vector<std::string>{"SA"});
        scene->SetGridController(machine->grid);
        gear = machine->GearAt<ActionGearController>(1, 0);
        // A fatal failure here makes GoogleTest skip the test body, so the tests can dereference
        // gear without checking it again.
        ASSERT_NE(gear, nullptr);
        // Moves the gear away from the origin, so a spawn position equal to the gear's cannot pass
        // by default.
        gear->transform()->SetPosition({-4.0f, 1.0f, 0.0f});
    }

    void TearDown() override
    {
        // Tears down in the reverse order of SetUp: the machine first, then the level it was
        // placed in.
        machine.reset();
        BattleLevelFixture::TearDown();
    }

    // The x values matter: the resolver used here picks from the left, so they decide the order in
    // which enemies are shot at.
    Engine::Ptr<MeleeUnitController> Enemy(float x)
    {
        auto unit = Testing::MakeUnit(Testing::MakeMeleeDefinition(), 1, {x, 0.0f, 0.0f}, level->BattleTargets());
        unit->EnableBehaviour();
        return unit;
    }

    // ProjectileTimeSpread stays at its default of 0.2 s, on which the timing checks are built.
    // The parameters start with a null target, since the targets come from the resolver and each
    // shot works with its own copy.
    Engine::Ptr<SpawnProjectileGearAction> ProjectileAction(int32_t count, bool duplicates)
    {
        auto action = Engine::MakeObject<SpawnProjectileGearAction>();
        action->ProjectileCount = count;
        action->AllowDuplicateTargets = duplicates;
        action->m_ProjectileTemplate = Testing::MakeProjectileTemplate(2.0f);
        action->m_TargetResolver = Engine::MakeObject<LeftmostEnemyResolver>();
        action->m_ProjectileParams = Engine::MakeObject<GuidedProjectile>(nullptr, 1.0f);
        return action;
    }

    // The target of each projectile fired and the frame it was fired in, over `frames` frames.
    struct Fired
    {
        Engine::Ptr<ITargetable> Target;
        int Frame;
        Engine::Vector3 From;
    };
    // Triggers the action once and notes each new projectile in the frame it first appears. The
    // level's projectile list must be empty beforehand, otherwise older shots would be recorded as
    // this action's.
    std::vector<Fired> FireOver(SpawnProjectileGearAction& action, int frames)
    {
        std::vector<Fired> fired;
        // The number of shots recorded so far is also the index of the next one to read, so each
        // projectile is noted once, even when several appear in one frame. This needs the list to
        // grow only at its end while recording. The cast relies on the template making an
        // ArtileryProjectile.
        auto record = [this, &fired] {
            while (fired.size() < level->Projectiles().size())
            {
                const auto shot = std::dynamic_pointer_cast<ArtileryProjectile>(level->Projectiles()[fired.size()]);
                fired.push_back(
                    {shot->Parameters()->Target(), Engine::Time::frameCount(), shot->transform()->position()});
            }
        };
        EXPECT_TRUE(action.TryTrigger(*gear));
        // Records before the first step, so a shot fired during TryTrigger itself gets the
        // trigger's frame and not the one after.
        record();
        for (int frame = 0; frame < frames; ++frame)
        {
            Step();
            record();
        }
        return fired;
    }

    std::unique_ptr<Testing::GearMachineScene> machine;
    Engine::Ptr<ActionGearController> gear;
};

TEST_F(GearActionTest, AProjectileActionFiresAtItsResolversEnemiesOneSpreadApart)
{
    const auto left = Enemy(2.0f);
    const auto right = Enemy(4.0f);
    struct Case
    {
        bool Duplicates;
        std::vector<Engine::Ptr<MeleeUnitController>> Targets;
    };
    // Three shots are asked for with two enemies present. Without duplicates the action stops at
    // two shots, left then right; with duplicates the leftmost enemy takes all three.
    for (const Case& c : {Case{false, {left, right}}, Case{true, {left, left, left}}})
    {
        SCOPED_TRACE(c.Duplicates ? "duplicates allowed" : "no duplicates");
        const auto action = ProjectileAction(3, c.Duplicates);
        // Two gaps of 13 frames need 26 steps, so 64 leave ample room for a surplus shot to show
        // up and fail the count.
        const std::vector<Fired> fired = FireOver(*action, 64);
        // Has to be fatal, because the loop below indexes the expected targets by the number of
        // shots fired.
        ASSERT_EQ(fired.size(), c.Targets.size());
        for (size_t index = 0; index < fired.size(); ++index)
        {
            EXPECT_EQ(fired[index].Target, c.Targets[index]) << index;
            EXPECT_EQ(fired[index].From, Engine::Vector3(-4.0f, 1.0f, 0.0f)) << "fired from the gear";
            if (index > 0)
            {
                // At 64 frames a second, 0.2 s is 12.8 frames. A gap of 12 frames (0.1875 s) is
                // too short and 14 (0.21875 s) exceeds the upper bound of 0.215625 s, so just 13
                // frames (0.203 s) pass.
                const float gap = static_cast<float>(fired[index].Frame - fired[index - 1].Frame) / 64.0f;
                EXPECT_GE(gap, 0.2f);
                EXPECT_LT(gap, 0.2f + 1.0f / 64.0f);
            }
        }
        EXPECT_EQ(level->Projectiles().front()->Team(), 0);
        // Walks a copy of the list, so the loop stays valid even if destroying a shot changes the
        // level's own list.
        for (const auto& shot : std::vector<Engine::Ptr<AProjectile<>>>(level->Projectiles()))
            Engine::DestroyImmediate(shot->gameObject());
        // The next case records from index 0 and therefore needs an empty list.
        level->Projectiles().clear();
    }
}

TEST_F(GearActionTest, ATargetGoneBeforeItsTurnIsSkippedWithoutTheWaitAndNoEnemyRefusesTheTrigger)
{
    // The same action is refused first and fires later, which also shows that a refusal leaves it
    // usable.
    const auto action = ProjectileAction(3, false);
    EXPECT_FALSE(action->TryTrigger(*gear)) << "no enemy to aim at: the gear stays full";
    const auto first = Enemy(1.0f);
    const auto second = Enemy(2.0f);
    const auto third = Enemy(3.0f);
    EXPECT_TRUE(action->TryTrigger(*gear));
    // Destroyed after the trigger has chosen its targets but before its own shot is due, so the
    // firing itself has to notice the loss.
    Engine::DestroyImmediate(second->gameObject());
    const int start = Engine::Time::frameCount();
    for (int frame = 0; frame < 64 && level->Projectiles().size() < 2; ++frame)
        Step();
    ASSERT_EQ(level->Projectiles().size(), 2u);
    // One spread takes 13 frames and two take 26, so a limit of 14 tells a skipped target from one
    // that still costs its wait.
    EXPECT_LE(Engine::Time::frameCount() - start, 14) << "one spread, not two";
    EXPECT_EQ(std::dynamic_pointer_cast<ArtileryProjectile>(level->Projectiles()[1])->Parameters()->Target(), third);
}

TEST_F(GearActionTest, ABoostEndsWithItsDurationOrAtOnceWhenItsGearIsDestroyed)
{
    const auto source = machine->GearAt<SourceGearController>(0, 0);
    ASSERT_NE(source, nullptr);
    // Confirms that the source is registered with the modifier manager, so a wrong speed further
    // down points to the action and not to a missing registration.
    ASSERT_TRUE(modifiers->HasReceiver(source.get()));
    auto modifier = Engine::MakeObject<SourceGearSpeedMultiplierModifier>();
    modifier->SetID("boost");
    modifier->SetValue(100.0f);
    modifier->SetModifierType(Vesk::Modifiers::FloatModifierType::AdditivePercentage);
    const auto sparkle = Engine::Prefab::FromBuilder("Sparkle", [] { return Engine::GameObject::Create("Sparkle"); });
    // Taken once before the loop: both passes must return to this same value, which also shows
    // that the first boost leaves nothing behind for the second.
    const float normal = source->SourceGearSpeedMultiplier().CurrentValue();
    // The destroying pass must come last, because it removes the action gear that each pass
    // fetches from the machine.
    for (const bool destroyed : {false, true})
    {
        SCOPED_TRACE(destroyed ? "the gear destroyed after 1 s" : "the full duration");
        auto action = Engine::MakeObject<BoostSourceRotationAction>();
        action->m_modifier = modifier;
        action->m_VisualEffectTemplate = sparkle;
        action->Duration = 2.0f;
        const auto boosting = machine->GearAt<ActionGearController>(1, 0);
        EXPECT_TRUE(action->TryTrigger(*boosting));
        // An additive 100 percent on top of the normal speed doubles it.
        EXPECT_FLOAT_EQ(source->SourceGearSpeedMultiplier().CurrentValue(), normal * 2.0f);
        EXPECT_EQ(source->transform()->childCount(), 1) << "the effect on the source";
        // 64 steps are 1 s, half of the 2 s duration, so the boost must still hold.
        Step(64);
        EXPECT_FLOAT_EQ(source->SourceGearSpeedMultiplier().CurrentValue(), normal * 2.0f);
        if (destroyed)
            Engine::DestroyImmediate(boosting->gameObject());
        else
            Step(65);
        // The full pass has now run 129 steps, one beyond the 128 that make up 2 s. The other pass
        // has taken no step since the gear was destroyed, so there the boost must end immediately.
        EXPECT_FLOAT_EQ(source->SourceGearSpeedMultiplier().CurrentValue(), normal);
        // The effect object is given one more frame to disappear; the speed above is not.
        Step();
        EXPECT_EQ(source->transform()->childCount(), 0);
    }
}

TEST_F(GearActionTest, SpawningActionsPutTheirSpawnAtTheGearForThePlayersSideWithTheActionsPower)
{
    const auto swordsman = Unit<MeleeUnitDefinition>("Swordsman");
    swordsman->SetControllerTemplate(Testing::MakeUnitTemplate("SwordsmanUnit"));
    auto unitAction = Engine::MakeObject<SpawnUnitGearAction>();
    unitAction->m_UnitDefinition = swordsman;
    EXPECT_TRUE(unitAction->TryTrigger(*gear));
    ASSERT_EQ(level->BattleEntities().size(), 1u);
    const auto unit = std::dynamic_pointer_cast<AUnitController>(level->BattleEntities()[0]);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->transform()->position(), Engine::Vector3(-4.0f, 1.0f, 0.0f));
    const Engine::Vector2 push = unit->MovementController()->Rigidbody()->velocity();
    EXPECT_GT(push.magnitude(), 0.0f);
    EXPECT_GE(push.y, 0.0f) << "thrown upwards";

    auto unsaved = Testing::MakeMeleeDefinition();
    unsaved->SetName("Lancer");
    unitAction->m_UnitDefinition = unsaved;
    // Cleared so that the message looked for below can come only from the next trigger.
    log().Clear();
    EXPECT_TRUE(unitAction->TryTrigger(*gear)) << "nothing to spawn still empties the gear";
    EXPECT_TRUE(log().ContainsFragment("The player has no saved unit 'Lancer': nothing spawned"));
    EXPECT_EQ(level->BattleEntities().size(), 1u);

    auto entityAction = Engine::MakeObject<SpawnEntityGearAction>();
    EXPECT_FALSE(entityAction->TryTrigger(*gear)) << "no template";
    entityAction->m_Template = Engine::Prefab::FromBuilder("Bomb", [] {
        const auto bomb = Engine::GameObject::Create("Bomb");
        bomb->AddComponent<RecordedEntity>();
        return bomb;
    });
    // Differs from the 1.0 a fresh action starts with, so the entity's power must come from this
    // action, and the copy below can be seen not to inherit it.
    entityAction->PowerFactor().SetBaseValue(2.5f);
    EXPECT_TRUE(entityAction->TryTrigger(*gear));
    ASSERT_EQ(level->BattleEntities().size(), 2u);
    const auto entity = level->BattleEntities()[1];
    EXPECT_EQ(entity->Team(), 0);
    EXPECT_FLOAT_EQ(entity->PowerFactor(), 2.5f);
    EXPECT_EQ(entity->EntityObject()->transform()->parent(), gear->transform());
    const auto copy = std::dynamic_pointer_cast<SpawnEntityGearAction>(entityAction->GetCopy());
    EXPECT_EQ(copy->m_Template, entityAction->m_Template);
    EXPECT_FLOAT_EQ(copy->PowerFactor().CurrentValue(), 1.0f) << "a copy starts from its own power factor";
}

TEST_F(GearActionTest, TheSampleVeteranGearSpawnsASwordsmanAndFiresTwoBoltsAtTheLeftmostEnemies)
{
    const auto veteran = database->Get<ActionGearDefinition>("gameplay/gears/VeteranGear");
    ASSERT_NE(veteran, nullptr);
    ASSERT_EQ(veteran->Actions().size(), 2u);
    const auto spawn = std::dynamic_pointer_cast<SpawnUnitGearAction>(veteran->Actions()[0]);
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->m_UnitDefinition, Unit("Swordsman"));
    const auto fire = std::dynamic_pointer_cast<SpawnProjectileGearAction>(veteran->Actions()[1]);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->ProjectileCount, 2);
    EXPECT_NE(std::dynamic_pointer_cast<LeftmostEnemyResolver>(fire->m_TargetResolver), nullptr);
    ASSERT_NE(fire->m_ProjectileParams, nullptr);
    EXPECT_FLOAT_EQ(fire->m_ProjectileParams->BaseDamage(), 3.0f);

    // The farther enemy is created first, so picking by creation order instead of position would
    // fail the checks below.
    const auto far = Enemy(3.0f);
    const auto near = Enemy(1.0f);
    const std::vector<Fired> fired = FireOver(*fire, 20);
    ASSERT_EQ(fired.size(), 2u);
    EXPECT_EQ(fired[0].Target, near);
    EXPECT_EQ(fired[1].Target, far);
}

} // namespace
} // namespace Cogfront::GearActionTests
