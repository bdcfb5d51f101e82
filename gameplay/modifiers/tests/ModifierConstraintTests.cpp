/*
 * Runs a damage modifier through a ModifierManager and checks which units it changes under each
 * apply constraint. For each case, two fresh units of opposite teams are registered as receivers,
 * then a provider brings in the modifier, and the damage is compared with the value read
 * beforehand. The constraint must be set before the provider is added, as the results are read
 * straight after.
 */
#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "platform/scene/Lifetime.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/modifiers/DamageModifier.h"
#include "gameplay/modifiers/EnemyUnitModifierConstraint.h"
#include "gameplay/modifiers/GearModifierConstraint.h"
#include "gameplay/modifiers/PlayerUnitModifierConstraint.h"
#include "gameplay/testing/BattleTestSupport.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "progression/modifiers/ModifierManager.h"
#include "progression/modifiers/SimpleModifierProvider.h"

namespace Cogfront::ModifierConstraintTests
{
namespace
{

class ModifierConstraintTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        CreateGame();
        Step();
        modifiers = Engine::GameObject::Create("Modifiers")->AddComponent<Vesk::Modifiers::ModifierManager>();
        // A fatal failure here keeps the test body from running with a manager that has not
        // loaded.
        ASSERT_TRUE(modifiers->Load(nullptr).IsCompletedSuccessfully());
    }

    Engine::RebootRegistry reboots;
    Engine::Ptr<Vesk::Modifiers::ModifierManager> modifiers;
};

TEST_F(ModifierConstraintTest, UnitConstraintsSelectTheSideADamageModifierReaches)
{
    // The two flags tell whether the player's and the enemy's unit should gain the damage.
    struct Case
    {
        Engine::Ptr<Vesk::Modifiers::AModifierApplyConstraint> constraint;
        bool player;
        bool enemy;
    };
    const auto definition = Testing::MakeMeleeDefinition();
    // The gear constraint refuses both units, since neither is a gear or a gear action, while no
    // constraint lets the modifier reach both.
    for (const Case& c : {Case{Engine::MakeObject<PlayerUnitModifierConstraint>(), true, false},
                          Case{Engine::MakeObject<EnemyUnitModifierConstraint>(), false, true},
                          Case{Engine::MakeObject<GearModifierConstraint>(), false, false}, Case{nullptr, true, true}})
    {
        const auto player = Testing::MakeUnit(definition, 0, {0.0f, 0.0f, 0.0f}, nullptr);
        const auto enemy = Testing::MakeUnit(definition, 1, {5.0f, 0.0f, 0.0f}, nullptr);
        // Read before the provider is added, so the checks do not depend on the definition's
        // actual damage.
        const float playerDamage = player->Damage().CurrentValue();
        const float enemyDamage = enemy->Damage().CurrentValue();
        modifiers->AddReceiver(player);
        modifiers->AddReceiver(enemy);

        auto modifier = Engine::MakeObject<DamageModifier>();
        modifier->SetID("damage");
        modifier->SetValue(3.0f);
        modifier->SetModifierType(Vesk::Modifiers::FloatModifierType::Flat);
        modifier->SetApplyConstraint(c.constraint);
        const auto provider = Engine::MakeObject<Vesk::Modifiers::SimpleModifierProvider>(
            std::vector<Engine::Ptr<Vesk::Modifiers::IModifier>>{modifier});
        modifiers->AddProvider(provider);

        // A flat 3 is added on top of the starting damage, or nothing if the constraint refuses
        // the unit.
        EXPECT_FLOAT_EQ(player->Damage().CurrentValue(), playerDamage + (c.player ? 3.0f : 0.0f));
        EXPECT_FLOAT_EQ(enemy->Damage().CurrentValue(), enemyDamage + (c.enemy ? 3.0f : 0.0f));
        // The null test comes first because the last case has no constraint to call.
        EXPECT_FALSE(c.constraint != nullptr && c.constraint->CanApplyTo(nullptr));
        // Taken out so this case's modifier does not carry over into the next one.
        modifiers->RemoveProvider(provider);
        Engine::DestroyImmediate(player->gameObject());
        Engine::DestroyImmediate(enemy->gameObject());
    }
}

} // namespace
} // namespace Cogfront::ModifierConstraintTests
