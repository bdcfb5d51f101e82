/*
 * Runs the fly-ins against a currency manager that loads from and saves to a folder, from granting
 * a reward to reading it back in a new run. One fly-in follows the pocket of its currency and is
 * fed by Animate; the other is handed amount, target and currency with each call. Tests configure
 * the fly-in while it is inactive, activate it, change the balance and step a fixed number of
 * frames. Reading the saved balance replaces the manager, so it comes last in a test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "currency/flyin/GlobalCurrencyChunksManager.h"
#include "currency/flyin/GlobalMultiCurrencyChunksManager.h"
#include "currency/flyin/tests/FlyInTestSupport.h"
#include "data/protected/SInt.h"
#include "platform/json/Json.h"

namespace FlyInSceneTests
{

using namespace Vesk::CurrencyFlyIn;
using namespace Vesk::CurrencySystem;
using Engine::GameObject;
using Engine::Ptr;
using Vesk::Saving::Dirty::DirtyFlag;

// The game's currency manager over the test's save folder, a gold display and a fly-in aiming at it.
class FlyInSceneTest : public FlyInTestSupport::CurrencySceneFixture
{
protected:
    void SetUp() override
    {
        CurrencySceneFixture::SetUp();
        display = GameObject::Create("GoldDisplay")->AddComponent<Engine::RectTransform>();
        display->SetPosition({300.0f, 600.0f, 0.0f});
        // Needs the type registration done by the base SetUp, since starting the manager also
        // loads it.
        StartManager({gold});
    }

    void TearDown() override
    {
        // The fly-in goes first, while the currency manager it works with still exists; the base
        // TearDown then destroys that one.
        if (flyInObject)
            Engine::DestroyImmediate(flyInObject);
        CurrencySceneFixture::TearDown();
    }

    // The balance a new run of the game reads from the saved file.
    int32_t SavedGold()
    {
        // The old manager is destroyed before its successor loads, so nothing in memory can supply
        // the balance. Gold starts at 100, so a result of 125 has to come from the file.
        // Afterwards manager points to the new instance.
        Engine::DestroyImmediate(managerObject);
        NextRun();
        StartManager({gold});
        return manager->GetCurrencyPocket<int32_t>(gold)->Value();
    }

    // Returns the fly-in still inactive. The caller sets what its type needs, such as target and
    // currency, and then activates flyInObject.
    template <class M> Ptr<M> MakeFlyIn()
    {
        flyInObject = GameObject::Create("FlyIn");
        flyInObject->AddComponent<Engine::RectTransform>();
        flyInObject->SetActive(false);
        auto flyIn = flyInObject->AddComponent<M>();
        flyIn->AdditionPoolUniqueID = "reward-add";
        flyIn->AdditionChunkTemplate = FlyInTestSupport::ChunkTemplate("Add");
        flyIn->SubtractionPoolUniqueID = "reward-sub";
        flyIn->SubtractionChunkTemplate = FlyInTestSupport::ChunkTemplate("Sub");
        return flyIn;
    }

    int32_t GoldDisplay() { return manager->GetCurrencyPocket<int32_t>(gold)->DisplayValue(); }

    void StepSeconds(double seconds)
    {
        // Counts 64 frames to the second and cuts off the rest: 0.9 gives 57.6 and so 57 frames.
        // All of them run, with no early exit, which lets a test look at a moment in the middle of
        // the flight.
        for (int frame = 0; frame < static_cast<int>(seconds * 64.0); ++frame)
            Step();
    }

    Ptr<CurrencyDefinitionInt> gold = FlyInTestSupport::MakeCurrency<CurrencyDefinitionInt>("gold", 100);
    Ptr<Engine::RectTransform> display;
    Ptr<GameObject> flyInObject;
    const Engine::Vector3 rewardChest{0.0f, 0.0f, 0.0f};
};

TEST_F(FlyInSceneTest, ARewardOfTwentyFiveGoldFliesInLandsAndIsSaved)
{
    auto flyIn = MakeFlyIn<GlobalCurrencyChunksManager>();
    flyIn->TweenTarget = display;
    flyIn->SetCurrencyDefinition(gold);
    flyInObject->SetActive(true);

    // Saved with the Immediate flag, as the end of the test reads the balance back from the file.
    manager->AddCurrencySilent<int32_t>(gold, 25, DirtyFlag::Immediate).Animate(rewardChest);
    EXPECT_EQ(manager->GetCurrencyPocket<int32_t>(gold)->Value(), 125);
    EXPECT_EQ(GoldDisplay(), 100) << "nothing has landed yet";
    StepSeconds(0.9);
    EXPECT_GT(GoldDisplay(), 100);
    EXPECT_LT(GoldDisplay(), 125) << "counting up as chunks land";
    StepSeconds(1.1);
    EXPECT_EQ(GoldDisplay(), 125);
    EXPECT_TRUE(flyIn->ActiveChunks().empty());
    EXPECT_EQ(SavedGold(), 125);
}

TEST_F(FlyInSceneTest, HidingTheGlobalFlyInMidFlightShowsTheWholeRewardAtOnce)
{
    auto flyIn = MakeFlyIn<GlobalCurrencyChunksManager>();
    flyIn->TweenTarget = display;
    flyIn->SetCurrencyDefinition(gold);
    flyInObject->SetActive(true);
    manager->AddCurrencySilent<int32_t>(gold, 25, DirtyFlag::Manual).Animate(rewardChest);
    StepSeconds(0.9);
    // Guards the premise: with the full 125 already shown, hiding would have nothing left to add.
    ASSERT_LT(GoldDisplay(), 125);
    // Hiding has to show the outstanding part itself, inside this call, because the fly-in is
    // unlinked from the pocket and later landings no longer count.
    flyIn->SetForceHidden(true);
    EXPECT_EQ(flyIn->CurrencyPocket(), nullptr) << "unlinked";
    EXPECT_EQ(GoldDisplay(), 125);
    StepSeconds(1.5);
    EXPECT_EQ(GoldDisplay(), 125) << "the chunks still flying add nothing more";
    EXPECT_TRUE(flyIn->ActiveChunks().empty());
    manager->AddCurrencySilent<int32_t>(gold, 5, DirtyFlag::Manual).Animate(rewardChest);
    EXPECT_EQ(GoldDisplay(), 130) << "hidden, it takes no change";
}

TEST_F(FlyInSceneTest, ARewardHandedToTheMultiCurrencyFlyInLandsOnTheGlobalWalletAndIsSaved)
{
    auto flyIn = MakeFlyIn<GlobalMultiCurrencyChunksManager>();
    flyInObject->SetActive(true);

    // Animate is not called on this entry. Its delta of 25 is handed to the fly-in below, and the
    // landing chunks move the display from 100 to 125.
    const auto entry = manager->AddCurrencySilent<int32_t>(gold, 25, DirtyFlag::Immediate);
    bool landed = false;
    flyIn->AnimateCurrency<int32_t>(entry.CurrencyChange.ChangeDelta, display, gold, rewardChest, 0.0f)
        ->Then([&landed](Ptr<ABaseCurrencyDefinition>) { landed = true; });
    StepSeconds(2.0);
    EXPECT_TRUE(landed);
    EXPECT_EQ(GoldDisplay(), 125);
    EXPECT_EQ(SavedGold(), 125);
}

TEST_F(FlyInSceneTest, WholeChunksLandedForAFractionalCurrencyMoveItsDisplayValue)
{
    const auto dust = FlyInTestSupport::MakeCurrency<CurrencyDefinitionDouble>("dust", 0.5);
    // The definitions are set before loading, so adding a second currency takes a new manager in
    // place of the one from SetUp.
    Engine::DestroyImmediate(managerObject);
    StartManager({gold, dust});
    auto flyIn = MakeFlyIn<GlobalMultiCurrencyChunksManager>();
    flyInObject->SetActive(true);

    manager->AddCurrencySilent<double>(dust, 12.7, DirtyFlag::Manual);
    // The amount is an int32_t although the currency counts in doubles, so the landed shares have
    // to be converted for the pocket. The display goes from 0.5 to 12.5, while the balance is 0.5
    // + 12.7 = 13.2; the 0.7 that was not handed over is not shown.
    flyIn->AnimateCurrency<int32_t>(12, display, dust, rewardChest, 0.0f);
    StepSeconds(2.0);
    EXPECT_DOUBLE_EQ(manager->GetCurrencyPocket<double>(dust)->DisplayValue(), 12.5);
    EXPECT_EQ(GoldDisplay(), 100);
}

} // namespace FlyInSceneTests
