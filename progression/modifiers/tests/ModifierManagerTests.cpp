/*
 * Runs a real `ModifierManager` inside a test game and watches the variables of a `Shop` as
 * providers and receivers come and go. Modifiers reach a shop only through a provider and the
 * manager, and the manager files the resulting records under that provider so that it can take
 * them off again. The tests cover both orders of registration, duplicate calls, constraints,
 * updates by signal and objects that outlive one another.
 */
#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "progression/modifiers/ModifierManager.h"
#include "progression/modifiers/SimpleModifierProvider.h"
#include "progression/modifiers/UndefinedModifierProvider.h"
#include "progression/modifiers/tests/ModifierTestSupport.h"

namespace ModifierTests
{

// Every test starts with a loaded manager that has no receivers or providers of the test's own;
// `shop` is a player's shop with luck 0.2 and rerolls 1, the bases of the expected values below.
class ModifierManagerTest : public GameTests::GameFixture
{
protected:
    void SetUp() override
    {
        GameTests::GameFixture::SetUp();
        CreateGame();
        manager = Engine::GameObject::Create("Modifiers")->AddComponent<ModifierManager>();
        // A fatal assertion, and on a load that has already finished: the tests use the manager at
        // once, without running frames.
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
    }

    // The identifier matters when two modifiers share a provider: records with the same key would
    // replace each other.
    static Engine::Ptr<IModifier> Luck(float value, FloatModifierType type, std::string id = "luck")
    {
        return Engine::MakeObject<LuckModifier>(std::move(id), value, type);
    }
    static Engine::Ptr<SimpleModifierProvider> Provider(std::vector<Engine::Ptr<IModifier>> modifiers)
    {
        return Engine::MakeObject<SimpleModifierProvider>(std::move(modifiers));
    }

    Engine::Ptr<ModifierManager> manager;
    Engine::Ptr<Shop> shop = Engine::MakeObject<Shop>();
};

TEST_F(ModifierManagerTest, ProvidersStackOnReceiversAndComeOffAgain)
{
    // By the end of `SetUp` the manager can be reached as a service of the game.
    EXPECT_EQ(GameTests::AGame::Service<ModifierManager>(), manager);
    manager->AddReceiver(shop);
    auto flat = Provider({Luck(0.1f, FloatModifierType::Flat)});
    auto percentage = Provider({Luck(50.0f, FloatModifierType::AdditivePercentage)});

    manager->AddProvider(flat);
    EXPECT_FLOAT_EQ(shop->luck, 0.3f);
    manager->AddProvider(percentage);
    // Adding a provider twice must not stack it: (0.2 + 0.1) * 1.5 = 0.45, where a second 50
    // percent would give 0.6.
    manager->AddProvider(percentage);
    // Both modifiers have the identifier "luck" and still stack, because their providers differ.
    EXPECT_FLOAT_EQ(shop->luck, 0.45f);

    manager->RemoveProvider(percentage);
    manager->RemoveProvider(flat);
    // Removing a provider that is no longer registered is harmless.
    manager->RemoveProvider(flat);
    EXPECT_FLOAT_EQ(shop->luck, 0.2f);
    EXPECT_EQ(shop->luck.ModifierCount(), 0);
}

// Here the provider comes first, so the receiver has to be given its modifiers at the moment it is
// added.
TEST_F(ModifierManagerTest, AReceiverGetsTheCurrentModifiersWhenAddedAndLosesThemWhenRemoved)
{
    // The list mixes a luck modifier, a reroll modifier and a null entry; the null has to be
    // skipped without losing the others.
    manager->AddProvider(
        Provider({Luck(0.1f, FloatModifierType::Flat), Engine::MakeObject<RerollModifier>("rerolls", 2), nullptr}));
    // This record has no provider, so the manager must leave it alone when it takes its own off:
    // 0.2 + 0.1 + 1 = 1.3 falls back to 1.2, not to 0.2.
    shop->luck.SetModifier("code", 1.0f, FloatModifierType::Flat);

    manager->AddReceiver(shop);
    manager->AddReceiver(shop);
    EXPECT_FLOAT_EQ(shop->luck, 1.3f);
    EXPECT_EQ(static_cast<int32_t>(shop->rerolls), 3) << "int variable: base + sum";

    manager->RemoveReceiver(shop);
    EXPECT_FALSE(manager->HasReceiver(shop.get()));
    EXPECT_FLOAT_EQ(shop->luck, 1.2f) << "records set by code stay";
    EXPECT_EQ(shop->rerolls.CurrentValue(), 1);
}

TEST_F(ModifierManagerTest, AConstraintSelectsTheReceivers)
{
    auto enemy = Engine::MakeObject<Shop>(false);
    auto constrained = Luck(0.5f, FloatModifierType::Flat);
    // `Luck` returns the interface pointer, and the constraint is set through the concrete type.
    std::dynamic_pointer_cast<LuckModifier>(constrained)->SetApplyConstraint(Engine::MakeObject<PlayerConstraint>());
    manager->AddReceiver(shop);
    manager->AddReceiver(enemy);
    manager->AddProvider(Provider({constrained}));

    EXPECT_FLOAT_EQ(shop->luck, 0.7f);
    EXPECT_FLOAT_EQ(enemy->luck, 0.2f);
    // A constrained modifier turns down a null receiver instead of failing on it.
    EXPECT_FALSE(constrained->CanApplyTo(nullptr));
}

TEST_F(ModifierManagerTest, AnUpdateReplacesTheProvidersRecordsWithoutDoublingThem)
{
    auto provider = Provider({Luck(0.1f, FloatModifierType::Flat), Luck(1.0f, FloatModifierType::Flat, "gone")});
    manager->AddReceiver(shop);
    manager->AddProvider(provider);
    EXPECT_FLOAT_EQ(shop->luck, 1.3f);

    // The new list keeps "luck", drops "gone" and adds "x2". Changing the list does nothing by
    // itself; the shop follows when the signal is raised.
    provider->Modifiers() = {Luck(0.1f, FloatModifierType::Flat), Luck(2.0f, FloatModifierType::Multiplier, "x2")};
    provider->ModifiersUpdatedSignal().Dispatch(provider.get());
    // The second, identical update shows that old records are replaced: (0.2 + 0.1) * 2 = 0.6 both
    // times, with two records.
    provider->ModifiersUpdatedSignal().Dispatch(provider.get());
    EXPECT_FLOAT_EQ(shop->luck, 0.6f);
    EXPECT_EQ(shop->luck.ModifierCount(), 2);

    // An update of a provider the manager does not know changes nothing.
    auto stranger = Provider({Luck(5.0f, FloatModifierType::Flat)});
    stranger->ModifiersUpdatedSignal().Dispatch(stranger.get());
    EXPECT_FLOAT_EQ(shop->luck, 0.6f);
}

TEST_F(ModifierManagerTest, RecordsAreFiledUnderTheRegisteredProviderEvenForModifiersGivenNone)
{
    // Mission scaling: modifiers made with no provider (so the undefined one), offered by a simple provider.
    auto scaled = Luck(0.1f, FloatModifierType::Flat)->GetCopy("MissionScaling", nullptr, nullptr);
    // The copy names the undefined provider, yet its record has to come off with `firstMission`.
    // Filing it under the modifier's own provider would leave it on the shop after the removal.
    EXPECT_EQ(scaled->Provider(), UndefinedModifierProvider::Instance());
    auto firstMission = Provider({scaled});
    manager->AddReceiver(shop);
    manager->AddProvider(firstMission);
    EXPECT_FLOAT_EQ(shop->luck, 0.3f);

    manager->RemoveProvider(firstMission);
    EXPECT_FLOAT_EQ(shop->luck, 0.2f);
}

TEST_F(ModifierManagerTest, ReceiversAndProvidersMayOutliveTheManager)
{
    auto provider = Provider({Luck(0.1f, FloatModifierType::Flat)});
    manager->AddReceiver(shop);
    manager->AddProvider(provider);
    // The manager is destroyed while the shop and the provider are still registered with it.
    Engine::DestroyImmediate(manager->gameObject());
    manager.reset();

    provider->ModifiersUpdatedSignal().Dispatch(provider.get());
    // After this dispatch no listener is left on the provider's signal. The shop keeps the record
    // it had, since destroying the manager does not take records off.
    EXPECT_TRUE(provider->ModifiersUpdatedSignal().Listener.Empty());
    EXPECT_FLOAT_EQ(shop->luck, 0.3f);
}

TEST_F(ModifierManagerTest, TheManagerDoesNotKeepAReceiverAlive)
{
    manager->AddReceiver(shop);
    Engine::Weak<Shop> watched = shop;
    // The fixture held the only strong reference, so the shop dies here if the manager keeps just
    // a weak one.
    shop.reset();
    EXPECT_TRUE(watched.expired());
    auto provider = Provider({Luck(0.1f, FloatModifierType::Flat)});
    // Adding, updating and removing a provider each have to pass over the dead receiver; the test
    // passes by getting through them.
    manager->AddProvider(provider);
    provider->ModifiersUpdatedSignal().Dispatch(provider.get());
    manager->RemoveProvider(provider);
}

} // namespace ModifierTests
