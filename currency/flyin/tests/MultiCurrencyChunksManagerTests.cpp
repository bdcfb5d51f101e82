/*
 * Checks the fly-in that gets its target and currency with each call and answers with a promise. A
 * subclass catches the landed shares in place of a wallet, and Watch writes the resolution into
 * the same journal, so amounts, times and order can be compared. Each test makes a manager, starts
 * an animation and steps frames until the promise resolves. The fixture's pointer keeps the
 * recorder readable after its game object is destroyed, which the tests on a vanished manager
 * depend on.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "currency/flyin/MultiCurrencyChunksManager.h"
#include "currency/flyin/tests/FlyInTestSupport.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Time.h"

namespace MultiCurrencyChunksManagerTests
{

using namespace Vesk::CurrencyFlyIn;
using namespace Vesk::CurrencySystem;
using Engine::GameObject;
using Engine::Ptr;

// Records each landed share, and the order of landings and resolutions.
class RecordingManager final : public MultiCurrencyChunksManager
{
public:
    // Shares of both number types end up here; a double holds each int32_t exactly, so whole
    // shares can be compared with ==.
    std::vector<double> shares;
    std::vector<std::string> journal;

protected:
    void UpdateCurrency(int32_t chunkSize, const DefinitionPtr& currencyDefinition) override
    {
        Record(chunkSize, currencyDefinition);
    }
    void UpdateCurrency(double chunkSize, const DefinitionPtr& currencyDefinition) override
    {
        Record(chunkSize, currencyDefinition);
    }

private:
    void Record(double chunkSize, const DefinitionPtr& currencyDefinition)
    {
        shares.push_back(chunkSize);
        // A landing without a currency is written as "-", so a null definition is not
        // dereferenced.
        journal.push_back("share " + (currencyDefinition ? currencyDefinition->UniqueID() : std::string("-")));
    }
};

class MultiCurrencyChunksManagerTest : public FlyInTestSupport::FlyInFixture
{
protected:
    // Activates the object only after pools and templates are set. Each call puts a fresh recorder
    // into manager, so shares and journal start empty again.
    Ptr<RecordingManager> MakeManager(bool withPools = true)
    {
        managerObject = GameObject::Create("MultiFlyIn");
        managerObject->AddComponent<Engine::RectTransform>();
        managerObject->SetActive(false);
        auto made = managerObject->AddComponent<RecordingManager>();
        made->CreateGlobalPoolIfMissing = withPools;
        made->AdditionPoolUniqueID = "multi-add";
        made->AdditionChunkTemplate = FlyInTestSupport::ChunkTemplate("Add");
        made->SubtractionPoolUniqueID = "multi-sub";
        made->SubtractionChunkTemplate = FlyInTestSupport::ChunkTemplate("Sub");
        managerObject->SetActive(true);
        manager = made;
        return made;
    }

    // Resolved with the currency, and when (unscaled seconds).
    struct Resolution
    {
        bool resolved = false;
        double at = 0.0;
        Ptr<ABaseCurrencyDefinition> currency;
    };
    // Needs MakeManager to have run, and a promise that is not null. The callback shares ownership
    // of both the result and the recorder, so it can still write to them when the promise resolves
    // after the game object is gone.
    Ptr<Resolution> Watch(const Ptr<MultiCurrencyChunksManager::DefinitionPromise>& promise)
    {
        auto resolution = Engine::MakeObject<Resolution>();
        auto journal = manager;
        promise->Then([resolution, journal](Ptr<ABaseCurrencyDefinition> currency) {
            resolution->resolved = true;
            resolution->at = Engine::Time::unscaledTimeAsDouble();
            resolution->currency = currency;
            journal->journal.push_back("resolved");
        });
        return resolution;
    }

    // The start value is 0.0 and not 0, because accumulate sums in the type of its start value and
    // an int would drop the fractions.
    double Total() const { return std::accumulate(manager->shares.begin(), manager->shares.end(), 0.0); }

    void TearDown() override
    {
        manager.reset();
        managerObject.reset();
        FlyInFixture::TearDown();
    }

    Ptr<GameObject> managerObject;
    Ptr<RecordingManager> manager;
};

TEST_F(MultiCurrencyChunksManagerTest, TenChunksResolveTheirPromiseAboutOnePointFourSevenSecondsAfterTheFirstSpawn)
{
    // Frames of one millisecond keep the measured time fine enough for the tolerance of 0.02 s,
    // which is 20 frames.
    SetFrameDelta(1.0f / 1000.0f);
    MakeManager();
    const double start = Engine::Time::unscaledTimeAsDouble();
    const auto resolution = Watch(manager->AnimateCurrency<int32_t>(25, target, gold, from, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return resolution->resolved; }, 2.0));
    EXPECT_NEAR(resolution->at - start, 1.47, 0.02);
    EXPECT_EQ(resolution->currency, gold);
    // 25 over ten chunks is 2 each with 5 left over, and the first five chunks take one more: 5 *
    // 3 + 5 * 2 = 25.
    EXPECT_EQ(manager->shares, (std::vector<double>{3, 3, 3, 3, 3, 2, 2, 2, 2, 2}));
    // The promise comes once the last share is added.
    ASSERT_GE(manager->journal.size(), 2u);
    // The entry just before the resolution. The size check above is fatal because size() - 2 would
    // wrap around on a shorter journal.
    EXPECT_EQ(manager->journal[manager->journal.size() - 2], "share gold");
    EXPECT_EQ(manager->journal.back(), "resolved");
}

TEST_F(MultiCurrencyChunksManagerTest, AFractionalGainLandsWhole)
{
    MakeManager();
    const auto resolution = Watch(manager->AnimateCurrency<double>(10.9, target, dust, from, 0.25f));
    EXPECT_TRUE(manager->shares.empty()) << "waits for its delay";
    ASSERT_TRUE(StepUntil([&] { return resolution->resolved && manager->shares.size() == 10; }));
    // Here the fraction goes to the first chunk: 1.9 and nine times 1 make 10.9. The comparison
    // allows for rounding, as neither 1.9 nor 10.9 is exact in binary.
    EXPECT_DOUBLE_EQ(manager->shares.front(), 1.9);
    EXPECT_DOUBLE_EQ(Total(), 10.9);
}

TEST_F(MultiCurrencyChunksManagerTest, EveryPromiseIsResolvedAndEveryShareAppliedWhenNothingCanBeShown)
{
    struct Case
    {
        const char* name;
        bool pools;
        bool hasTarget;
    };
    for (const Case c : {Case{"no pools", false, true}, Case{"no target", true, false}})
    {
        MakeManager(c.pools);
        // Both arms need one common type, so the rect transform is converted to the base pointer
        // explicitly before nullptr can stand beside it.
        const Ptr<Engine::Transform> flyTo = c.hasTarget ? Ptr<Engine::Transform>(target) : nullptr;
        const auto gain = Watch(manager->AnimateCurrency<int32_t>(25, flyTo, gold, from, 0.0f));
        const auto loss = Watch(manager->AnimateCurrency<int32_t>(-5, flyTo, gold, from, 0.0f));
        const auto item = manager->AnimateItems(flyTo, nullptr, from, 0.0f);
        bool itemLanded = false;
        item->Then([&itemLanded] { itemLanded = true; });
        // Loss and item have resolved inside their calls, before any frame. The gain still needs
        // frames, as its shares arrive one after another.
        EXPECT_TRUE(loss->resolved) << c.name;
        EXPECT_TRUE(itemLanded) << c.name;
        ASSERT_TRUE(StepUntil([&] { return gain->resolved; }, 2.0)) << c.name;
        // Only the gain counts; the loss of 5 sends no share and so does not lower the sum to 20.
        EXPECT_DOUBLE_EQ(Total(), 25.0) << c.name;
        Engine::DestroyImmediate(managerObject);
    }
}

TEST_F(MultiCurrencyChunksManagerTest, ALossDropsOneChunkAndResolvesAfterItsFall)
{
    MakeManager();
    // Zero takes the same path as a loss: no share is added and the promise comes after the same
    // 1.3 s.
    for (const int32_t loss : {-30, 0})
    {
        const double start = Engine::Time::unscaledTimeAsDouble();
        const auto resolution = Watch(manager->AnimateCurrency<int32_t>(loss, target, gold, from, 0.0f));
        ASSERT_TRUE(StepUntil([&] { return resolution->resolved; }, 2.0)) << loss;
        EXPECT_NEAR(resolution->at - start, 1.3, 0.05) << loss;
    }
    EXPECT_TRUE(manager->shares.empty()) << "a loss moves no display value here";
    // A spend given as a positive amount yields no promise at all, so a caller has to check the
    // result before chaining on it.
    EXPECT_EQ(manager->AnimateCurrencySpend<int32_t>(5, target, gold), nullptr);
}

TEST_F(MultiCurrencyChunksManagerTest, AGainWithoutPositionLandsAtOnceAndResolvesEvenIfTheManagerGoes)
{
    MakeManager();
    const auto resolution = Watch(manager->AnimateCurrency<int32_t>(25, target, gold, std::nullopt, 0.0f));
    // With no start point the whole 25 lands as one share inside the call, yet the promise stays
    // open and is only resolved over later frames.
    EXPECT_EQ(manager->shares, std::vector<double>{25});
    EXPECT_FALSE(resolution->resolved);
    // The pending promise must not depend on the manager's object, or whoever waits for it would
    // never be told.
    Engine::DestroyImmediate(managerObject);
    EXPECT_TRUE(StepUntil([&] { return resolution->resolved; }, 1.0));
}

TEST_F(MultiCurrencyChunksManagerTest, ChunksInFlightLandAfterTheManagerIsDestroyed)
{
    MakeManager();
    const auto resolution = Watch(manager->AnimateCurrency<int32_t>(25, target, gold, from, 0.0f));
    // Ten frames in, the animation is still under way when the manager goes; the full 25 must
    // arrive all the same.
    Step(10);
    Engine::DestroyImmediate(managerObject);
    ASSERT_TRUE(StepUntil([&] { return resolution->resolved; }, 3.0));
    Step();
    EXPECT_DOUBLE_EQ(Total(), 25.0);
}

TEST_F(MultiCurrencyChunksManagerTest, AnItemFliesAtThreeTimesTheScaleAndShowsOne)
{
    MakeManager();
    const auto sprite = Engine::MakeObject<Engine::Sprite>(nullptr, Engine::Rect(0, 0, 1, 1));
    bool landed = false;
    // A delay of 5 seconds is passed on purpose: the item has to be in the air right after the
    // call and land within one second, so the delay has no effect.
    manager->AnimateItems(target, sprite, from, 5.0f)->Then([&landed] { landed = true; });
    const auto pool =
        Vesk::Core::GlobalManager::AGame::Service<Vesk::Utils::Pools::ObjectPools>()->GetPool("multi-add");
    ASSERT_NE(pool, nullptr);
    std::vector<Ptr<GameObject>> flying;
    // Flying chunks are found as active children of the manager's object. Inactive children are
    // skipped, so chunks at rest are not counted.
    for (int index = 0; index < managerObject->transform()->childCount(); ++index)
        if (const auto child = managerObject->transform()->GetChild(index)->gameObject(); child->activeSelf())
            flying.push_back(child);
    ASSERT_EQ(flying.size(), 1u) << "no delay";
    EXPECT_EQ(Label(flying.front()), "1");
    EXPECT_EQ(flying.front()->GetComponent<CurrencyChunk>()->icon->sprite(), sprite);
    EXPECT_FLOAT_EQ(flying.front()->transform()->localScale().x, 3.0f);
    EXPECT_TRUE(StepUntil([&] { return landed; }, 1.0));
}

TEST_F(MultiCurrencyChunksManagerTest, AuthoredSettingsAreRead)
{
    MakeManager();
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(dataFolder(), &registry);
    Engine::AssetLoadContext context(database, registry, "scenes/Hud.json", nullptr);
    // Writes into a manager that is already active, so the animation below has to use the new
    // values. Min and Max are equal, which leaves a random start scale just one possible result.
    context.ReadFieldsOf(*manager, Engine::Json{{"DesiredChunkCount", 4},
                                                {"UseUnscaledTime", false},
                                                {"TweenDuration", 0.5},
                                                {"StartScale", {{"Min", 2.0}, {"Max", 2.0}}},
                                                {"RandomStartScale", true},
                                                {"AdditionEase", {{"_Ease", 1}}}});
    EXPECT_EQ(context.NonFatalErrorCount(), 0);
    EXPECT_FALSE(manager->UseUnscaledTime);
    const auto resolution = Watch(manager->AnimateCurrency<int32_t>(25, target, gold, from, 0.0f));
    ASSERT_TRUE(StepUntil([&] { return resolution->resolved; }, 1.5));
    // With four chunks, 25 gives 6 each and 1 left over, which goes to the first: 7 + 6 + 6 + 6.
    EXPECT_EQ(manager->shares, (std::vector<double>{7, 6, 6, 6}));
}

} // namespace MultiCurrencyChunksManagerTests
