/*
 * Drives a WalletChunksManager through a real wallet and checks how the display value catches up
 * with the balance. A silent change moves the balance first, then Animate offers it to the manager
 * on that currency's pocket. If the manager takes it, the display value moves as shares land over
 * stepped frames; if it declines, the display jumps inside the call. The wallet lives for a whole
 * test, so looping tests measure from the display value at the start of each round. Listeners have
 * to be attached before Animate, because the first share can arrive inside it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "currency/displays/CurrencyDisplay.h"
#include "currency/flyin/WalletChunksManager.h"
#include "currency/flyin/WalletChunksWrapper.h"
#include "currency/flyin/tests/FlyInTestSupport.h"
#include "utils/pools/ObjectPools.h"

namespace CurrencyChunksManagerTests
{

using namespace Vesk::CurrencyFlyIn;
using namespace Vesk::CurrencySystem;
using Engine::GameObject;
using Engine::Ptr;
using Vesk::Saving::Dirty::DirtyFlag;

// A wallet of gold and dust and a chunk manager of one of them, flying to the display.
class CurrencyChunksManagerTest : public FlyInTestSupport::FlyInFixture
{
protected:
    void SetUp() override
    {
        FlyInFixture::SetUp();
        MakeWallet();
    }

    // Fills in the manager while its object is inactive, so target, pools, templates and currency
    // are all in place when SetActive(true) brings it up. The call overwrites managerObject
    // without destroying the former one, so a test that calls it in a loop has to destroy the old
    // object first.
    Ptr<WalletChunksManager> MakeManager(const Ptr<ABaseCurrencyDefinition>& currency, bool withPools = true,
                                         bool rectChunks = true)
    {
        managerObject = GameObject::Create("FlyIn");
        managerObject->AddComponent<Engine::RectTransform>();
        managerObject->SetActive(false);
        auto manager = managerObject->AddComponent<WalletChunksManager>();
        manager->TweenTarget = target;
        manager->CreateGlobalPoolIfMissing = withPools;
        manager->AdditionPoolUniqueID = "add";
        manager->AdditionChunkTemplate = FlyInTestSupport::ChunkTemplate("Add", rectChunks);
        manager->SubtractionPoolUniqueID = "sub";
        manager->SubtractionChunkTemplate = FlyInTestSupport::ChunkTemplate("Sub", rectChunks);
        manager->SetWalletAndCurrency(wallet, currency);
        managerObject->SetActive(true);
        return manager;
    }

    // Records the display value's steps of a pocket.
    template <class T> std::vector<T>& Track(const Ptr<ABaseCurrencyDefinition>& currency)
    {
        // The listener holds a reference to the fixture's vector and stays on the pocket until it
        // is removed. Tracking the same pocket twice would record each change twice.
        auto pocket = wallet->GetCurrencyPocket<T>(currency);
        auto& steps = StepsOf<T>();
        pocket->SignalOnCurrencyDisplayValueChange().AddListener(
            [&steps](ACurrencyPocket<T>*, const CurrencyChange<T>& change) { steps.push_back(change.ChangeDelta); });
        return steps;
    }
    template <class T> std::vector<T>& StepsOf()
    {
        // The two vectors have different element types, so the unused branch must be discarded at
        // compile time; with a plain if, one of the returns would not match T.
        if constexpr (std::is_same_v<T, int32_t>)
            return goldSteps;
        else
            return dustSteps;
    }

    int32_t GoldDisplay() { return wallet->GetCurrencyPocket<int32_t>(gold)->DisplayValue(); }
    int32_t GoldValue() { return wallet->GetCurrencyPocket<int32_t>(gold)->Value(); }

    Ptr<GameObject> managerObject;
    std::vector<int32_t> goldSteps;
    std::vector<double> dustSteps;
};

TEST_F(CurrencyChunksManagerTest, AGainFliesInChunksThatEachAddTheirShareWhenTheyLand)
{
    const auto manager = MakeManager(gold);
    auto& steps = Track<int32_t>(gold);
    // The balance becomes 125 here while the display stays at 100 until shares land.
    wallet->AddCurrencySilent<int32_t>(gold, 25, DirtyFlag::Manual).Animate(from);
    ASSERT_EQ(manager->ActiveChunks().size(), 1u) << "the first chunk spawns inside the call";
    EXPECT_EQ(Label(manager->ActiveChunks().front()), "3");
    EXPECT_EQ(GoldDisplay(), 100);
    ASSERT_TRUE(StepUntil([&] { return GoldDisplay() == 125; }));
    // 25 is split over eight chunks: 25 / 8 rounds down to 3, seven chunks carry 3, which makes
    // 21, and the last one carries the remaining 4.
    EXPECT_EQ(steps, (std::vector<int32_t>{3, 3, 3, 3, 3, 3, 3, 4}));
    EXPECT_TRUE(StepUntil([&] { return manager->ActiveChunks().empty(); }));
    EXPECT_EQ(GoldDisplay(), GoldValue());
}

TEST_F(CurrencyChunksManagerTest, AFractionalGainKeepsItsFraction)
{
    MakeManager(dust);
    auto& steps = Track<double>(dust);
    wallet->AddCurrencySilent<double>(dust, 2.5, DirtyFlag::Manual).Animate(from);
    const auto pocket = wallet->GetCurrencyPocket<double>(dust);
    ASSERT_TRUE(StepUntil([&] { return steps.size() == 2; }));
    // The last chunk takes the rest, fraction included: 2.5 becomes 1.0 and then 1.5. Both are
    // exact in binary, so comparing the vectors with == is sound.
    EXPECT_EQ(steps, (std::vector<double>{1.0, 1.5}));
    EXPECT_DOUBLE_EQ(pocket->DisplayValue(), pocket->Value());
}

TEST_F(CurrencyChunksManagerTest, WithoutPoolsTheChangeIsDeclinedAndAppliedAtOnce)
{
    const auto manager = MakeManager(gold, false);
    ASSERT_FALSE(manager->HasPools());
    // No frame is stepped before the checks, so the display must reach 125 within this call.
    wallet->AddCurrencySilent<int32_t>(gold, 25, DirtyFlag::Manual).Animate(from);
    EXPECT_EQ(GoldDisplay(), 125);
    EXPECT_TRUE(manager->ActiveChunks().empty());
}

TEST_F(CurrencyChunksManagerTest, ChunksThatCannotBeShownStillAddTheirShares)
{
    // These templates lack a RectTransform, so no chunk can be drawn on the canvas.
    const auto manager = MakeManager(gold, true, false);
    auto& steps = Track<int32_t>(gold);
    wallet->AddCurrencySilent<int32_t>(gold, 25, DirtyFlag::Manual).Animate(from);
    // Only the first share of 3 arrives inside the call. The others still come over the following
    // frames, so the display keeps its counting rhythm even with nothing to see.
    EXPECT_EQ(steps, std::vector<int32_t>{3});
    ASSERT_TRUE(StepUntil([&] { return GoldDisplay() == 125; }));
    EXPECT_TRUE(manager->ActiveChunks().empty());
}

TEST_F(CurrencyChunksManagerTest, ALossDropsTheDisplayAtOnceAndOneChunkFalls)
{
    const auto manager = MakeManager(gold);
    wallet->SpendCurrencySilent<int32_t>(gold, 30, DirtyFlag::Manual).Animate(from);
    // 100 - 30 = 70 before any frame runs: a loss is not counted down share by share.
    EXPECT_EQ(GoldDisplay(), 70);
    ASSERT_EQ(manager->ActiveChunks().size(), 1u);
    // Kept in a local, because the chunk leaves ActiveChunks when it is done and its state is
    // checked after that.
    const auto chunk = manager->ActiveChunks().front();
    EXPECT_EQ(Label(chunk), "-30");
    // 50 is the height of the target set up in FlyInFixture, while from lies at 0, so the falling
    // chunk starts at the display and not at the point handed to Animate.
    EXPECT_EQ(chunk->transform()->position().y, 50.0f);
    EXPECT_TRUE(StepUntil([&] { return manager->ActiveChunks().empty(); }, 1.4));
    EXPECT_FALSE(chunk->activeSelf()) << "back in its pool";
}

TEST_F(CurrencyChunksManagerTest, AGainWithoutStartPointIsShownAtOnce)
{
    const auto manager = MakeManager(gold);
    // An empty optional stands for a change with no place in the scene to fly from, so the whole
    // amount is shown without chunks.
    wallet->AddCurrencySilent<int32_t>(gold, 25, DirtyFlag::Manual).Animate(std::optional<Engine::Vector3>());
    EXPECT_EQ(GoldDisplay(), 125);
    EXPECT_TRUE(manager->ActiveChunks().empty());
}

TEST_F(CurrencyChunksManagerTest, ADesiredChunkCountBelowOneGivesOneChunk)
{
    for (const int32_t desired : {0, -1})
    {
        const auto manager = MakeManager(gold);
        manager->DesiredChunkCount = desired;
        // Both rounds share this vector, so the entry of the first round has to go before the
        // second is compared.
        goldSteps.clear();
        auto& steps = Track<int32_t>(gold);
        // The wallet carries over between rounds: the first goes from 100 to 125, the second from
        // 125 to 150.
        const int32_t before = GoldDisplay();
        wallet->AddCurrencySilent<int32_t>(gold, 25, DirtyFlag::Manual).Animate(from);
        ASSERT_TRUE(StepUntil([&] { return GoldDisplay() == before + 25; })) << desired;
        EXPECT_EQ(steps, std::vector<int32_t>{25}) << desired;
        // Without this the listener of the first round would still be on the pocket and the second
        // round would record 25 twice.
        wallet->GetCurrencyPocket<int32_t>(gold)->SignalOnCurrencyDisplayValueChange().RemoveAllListeners();
        Engine::DestroyImmediate(managerObject);
    }
}

TEST_F(CurrencyChunksManagerTest, StoppingTheManagerAddsWhatItHasNotShownYet)
{
    struct Case
    {
        const char* name;
        bool destroy;
    };
    for (const Case c : {Case{"deactivated", false}, Case{"destroyed", true}})
    {
        const auto manager = MakeManager(gold);
        const int32_t before = GoldDisplay();
        wallet->AddCurrencySilent<int32_t>(gold, 25, DirtyFlag::Manual).Animate(from);
        // Twelve frames stop the animation part way. The assertion below makes sure some of the 25
        // is still outstanding, as otherwise stopping the manager would prove nothing.
        Step(12);
        ASSERT_LT(GoldDisplay(), before + 25) << c.name;
        if (c.destroy)
            Engine::DestroyImmediate(managerObject);
        else
            managerObject->SetActive(false);
        // Destroyed: everything at once; deactivated: the chunks in flight still land.
        EXPECT_TRUE(StepUntil([&] { return GoldDisplay() == before + 25; }, c.destroy ? 0.0 : 2.0)) << c.name;
        // Runs well past the landing of the last chunk, to catch a share that is added a second
        // time and would push the display above the balance.
        Step(120);
        EXPECT_EQ(GoldDisplay(), GoldValue()) << c.name;
        // A deactivated manager still exists, so it is removed here before the next round builds
        // another one for the same pocket.
        if (!c.destroy)
            Engine::DestroyImmediate(managerObject);
    }
}

TEST_F(CurrencyChunksManagerTest, AHiddenManagerLetsTheChangeApplyAtOnce)
{
    const auto manager = MakeManager(gold);
    manager->SetForceHidden(true);
    wallet->AddCurrencySilent<int32_t>(gold, 25, DirtyFlag::Manual).Animate(from);
    EXPECT_EQ(GoldDisplay(), 125);
    // Visible again but with auto update off, so the second change tests that switch alone: 125 +
    // 5 = 130 without a frame.
    manager->SetForceHidden(false);
    manager->SetAutoUpdate(false);
    wallet->AddCurrencySilent<int32_t>(gold, 5, DirtyFlag::Manual).Animate(from);
    EXPECT_EQ(GoldDisplay(), 130);
}

TEST_F(CurrencyChunksManagerTest, AWrapperFansTheChangeOutToEveryHandler)
{
    const auto shown = MakeManager(gold);
    const auto shownObject = managerObject;
    // Never shown, so without pools.
    const auto decliningObject = GameObject::Create("Declining");
    decliningObject->SetActive(false);
    const auto declining = decliningObject->AddComponent<WalletChunksManager>();
    // Only the wrapper sits on the pocket.
    shown->SetAutoUpdate(false);
    const auto wrapper = GameObject::Create("Wrapper")->AddComponent<WalletChunksWrapper>();
    wrapper->SetWalletAndCurrency(wallet, gold);
    // The declining manager is registered first, so the wrapper has to carry on to the next
    // handler after one has refused the change.
    wrapper->RegisterCurrencyAnimatedChangeHandler<int32_t>(declining.get());
    wrapper->RegisterCurrencyAnimatedChangeHandler<int32_t>(shown.get());
    wallet->AddCurrencySilent<int32_t>(gold, 25, DirtyFlag::Manual).Animate(from);
    EXPECT_EQ(GoldDisplay(), 100) << "taken by the shown manager";
    EXPECT_EQ(shown->ActiveChunks().size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return GoldDisplay() == 125; }));

    // Only the declining manager is left, so the wrapper as a whole declines and the 5 is applied
    // inside the call.
    wrapper->UnregisterCurrencyAnimatedChangeHandler<int32_t>(shown.get());
    wallet->AddCurrencySilent<int32_t>(gold, 5, DirtyFlag::Manual).Animate(from);
    EXPECT_EQ(GoldDisplay(), 130) << "nobody took it";
    Engine::DestroyImmediate(wrapper->gameObject());
    Engine::DestroyImmediate(shownObject);
}

TEST_F(CurrencyChunksManagerTest, AChunkWithACurrencyDisplayShowsItsShareThereUnderItsCurrency)
{
    const auto manager = MakeManager(gold);
    manager->AdditionChunkTemplate = Engine::Prefab::FromFiller("DisplayChunk", [](const Ptr<GameObject>& root) {
        root->AddComponent<Engine::RectTransform>();
        const auto chunk = root->AddComponent<CurrencyChunk>();
        chunk->m_CurrencyDisplay = root->AddComponent<Vesk::CurrencySystem::View::CurrencyDisplay>();
    });
    // MakeManager has already activated the manager with the label template under "add". A
    // different id together with switching the object off and on makes it work with the new
    // template instead of the chunks pooled before.
    manager->AdditionPoolUniqueID = "add-display";
    managerObject->SetActive(false);
    managerObject->SetActive(true);
    wallet->AddCurrencySilent<int32_t>(gold, 25, DirtyFlag::Manual).Animate(from);
    const auto shown =
        manager->ActiveChunks().front()->GetComponent<CurrencyChunk>()->m_CurrencyDisplay->CurrentAmount();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->CurrencyDefinition(), gold);
    // The display holds its amount through a type that does not know the number type. The cast
    // gives null unless the amount is an int32_t one, hence the check before Value is read.
    const auto typed = std::dynamic_pointer_cast<ICurrencyAmount<int32_t>>(shown);
    ASSERT_NE(typed, nullptr);
    // The first share of 25 split over eight chunks, not the whole gain.
    EXPECT_EQ(typed->Value(), 3);
    EXPECT_TRUE(StepUntil([&] { return manager->ActiveChunks().empty(); }));
}

} // namespace CurrencyChunksManagerTests
