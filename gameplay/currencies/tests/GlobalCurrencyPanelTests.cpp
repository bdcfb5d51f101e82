/*
 * Plays gains and losses through the currency manager and checks what the panel's counters and
 * flying chunks show. The tests turn on the gap between a pocket's Value, which holds the real
 * amount, and its DisplayValue, which catches up as chunks land. Counter adds a counter under the
 * panel, PlaySilentGain or a direct manager call changes the amount, Chunks lists what is in the
 * air, and StepUntilShown advances frames until the display has caught up. SetUp loads the manager
 * before it builds the panel, as the counters depend on the manager's pockets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "currency/flyin/GlobalMultiCurrencyChunksManager.h"
#include "currency/model/CurrencyDefinitionDouble.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/testing/CurrencyTestSupport.h"
#include "data/testing/DataContainerTestSupport.h"
#include "gameplay/GameplayModule.h"
#include "gameplay/currencies/CurrencyManager.h"
#include "gameplay/currencies/GlobalCurrencyDisplay.h"
#include "gameplay/currencies/GlobalCurrencyPanel.h"
#include "platform/assets/Prefab.h"
#include "platform/reflection/RebootRegistry.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Cogfront::GlobalCurrencyPanelTests
{
namespace
{

using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
using Vesk::CurrencySystem::CurrencyDefinitionDouble;
using Vesk::CurrencySystem::CurrencyDefinitionInt;
using Vesk::Saving::Dirty::DirtyFlag;

// The game's currency manager over the test's save folder, and a panel with a fly-in whose chunks are plain UI rects
// under it: gains fly from their start point, losses drop at the counter.
class GlobalCurrencyPanelTest : public Vesk::Saving::Testing::DataContainerFixture
{
protected:
    void SetUp() override
    {
        DataContainerFixture::SetUp();
        RegisterGameplayModule(Engine::TypeRegistry::Global(), reboots);
        managerObject = GameObject::Create("Currencies");
        // The object stays inactive until its definitions are set, so whatever the component does
        // on activation already finds them.
        managerObject->SetActive(false);
        manager = managerObject->AddComponent<CurrencyManager>();
        manager->m_CurrencyDefinitions = {soft, gems, dust};
        managerObject->SetActive(true);
        ASSERT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully());
        ASSERT_TRUE(manager->Initialized());

        panelObject = GameObject::Create("Panel");
        // The panel too is switched on only after its fly-in and default origin are in place.
        panelObject->SetActive(false);
        panel = panelObject->AddComponent<GlobalCurrencyPanel>();
        const auto flyInObject = GameObject::Create("FlyIn", panelObject->transform());
        flyInObject->AddComponent<Engine::RectTransform>();
        flyIn = flyInObject->AddComponent<Vesk::CurrencyFlyIn::GlobalMultiCurrencyChunksManager>();
        // Gains and losses use separate pools and differently named templates, which lets Chunks
        // tell them apart by name.
        flyIn->AdditionPoolUniqueID = "panel-add";
        flyIn->AdditionChunkTemplate = Chunk("Add");
        flyIn->SubtractionPoolUniqueID = "panel-sub";
        flyIn->SubtractionChunkTemplate = Chunk("Sub");
        panel->m_MultiCurrencyChunksManager = flyIn;
        panel->m_DefaultFlyInOrigin = GameObject::Create("Origin", panelObject->transform())->transform();
        panel->m_DefaultFlyInOrigin->SetPosition(origin);
        panelObject->SetActive(true);
        Step();
    }

    void TearDown() override
    {
        // Tweens still running would act on objects that are destroyed in the next lines.
        Engine::TweenManager::KillAll();
        // The panel goes before the manager whose pockets its counters use. The check matters when
        // an assertion in SetUp fails: TearDown still runs, and `panelObject` may not have been
        // created yet.
        for (const Ptr<GameObject>& object : {panelObject, managerObject})
            if (Engine::IsAlive(object))
                Engine::DestroyImmediate(object);
        DataContainerFixture::TearDown();
    }

    static Ptr<Engine::Prefab> Chunk(const std::string& name)
    {
        return Engine::Prefab::FromFiller(
            name, [](const Ptr<GameObject>& root) { root->AddComponent<Engine::RectTransform>(); });
    }

    // A shown counter of the currency under the panel, landing chunks at `at`; with an image and a text unless bare.
    Ptr<GlobalCurrencyDisplay> Counter(const Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition>& currency,
                                       bool withGraphics = false)
    {
        // Built inactive and switched on last, so the display has its parent, currency, target and
        // graphics by the time it is activated.
        const auto object = GameObject::Create("Counter");
        object->SetActive(false);
        object->transform()->SetParent(panelObject->transform(), false);
        const auto target = object->AddComponent<Engine::RectTransform>();
        // The target is the counter's own rect, so `at` is both where gains land and where a loss
        // is expected to appear.
        target->SetPosition(at);
        const auto display = object->AddComponent<GlobalCurrencyDisplay>();
        display->m_CurrencyDefinition = currency;
        display->m_AnimationTarget = target;
        if (withGraphics)
        {
            display->m_CurrencyImage = GameObject::Create("Icon", object->transform())->AddComponent<Engine::Image>();
            display->m_CurrencyText = GameObject::Create("Amount", object->transform())->AddComponent<Engine::Text>();
        }
        object->SetActive(true);
        return display;
    }

    // The counter is only deactivated, not destroyed, so the pointer held by the test stays
    // usable.
    static void Hide(const Ptr<GlobalCurrencyDisplay>& display) { display->gameObject()->SetActive(false); }

    // The chunks of template `name` now flying or falling.
    std::vector<Ptr<GameObject>> Chunks(const std::string& name) const
    {
        // Chunks are looked up among the direct children of the fly-in. Inactive children are
        // skipped, so a chunk that is switched off no longer counts, and only the start of the
        // name is compared, so anything after the template name does not matter.
        std::vector<Ptr<GameObject>> chunks;
        const auto parent = flyIn->transform();
        for (int index = 0; index < parent->childCount(); ++index)
            if (const auto child = parent->GetChild(index)->gameObject();
                child->activeSelf() && child->Name().starts_with(name))
                chunks.push_back(child);
        return chunks;
    }

    template <class T>
    Ptr<Vesk::CurrencySystem::ACurrencyPocket<T>>
    PocketOf(const Ptr<Vesk::CurrencySystem::ACurrencyDefinition<T>>& currency) const
    {
        return manager->GetCurrencyPocket<T>(currency);
    }

    // Steps until the display value of the currency reaches `value` (at most `seconds`).
    template <class T>
    bool StepUntilShown(const Ptr<Vesk::CurrencySystem::ACurrencyDefinition<T>>& currency, T value,
                        double seconds = 3.0)
    {
        const auto pocket = PocketOf<T>(currency);
        // The time limit is turned into whole frames: 3 seconds at 0.02 seconds a frame allow 150
        // steps. The comparison is exact, so a fractional currency needs a value that the display
        // hits precisely, such as 12.5.
        for (int frame = 0; frame < static_cast<int>(seconds / FrameDelta()) && pocket->DisplayValue() != value;
             ++frame)
            Step();
        return pocket->DisplayValue() == value;
    }

    // A silent gain of 120 soft currency played from `from` (none: no start point).
    void PlaySilentGain(std::optional<Vector3> playedFrom)
    {
        manager->AddCurrencySilent<int32_t>(soft, 120, DirtyFlag::OnEndOfFrame).Animate(playedFrom);
    }

    // The number is the amount the pocket starts with: `dust` begins at 0.5, and a gain of 12.7
    // brings its value to 13.2.
    Ptr<CurrencyDefinitionInt> soft = CurrencyTesting::MakeCurrency<CurrencyDefinitionInt>("soft", 30);
    Ptr<CurrencyDefinitionInt> gems = CurrencyTesting::MakeCurrency<CurrencyDefinitionInt>("gems", 5);
    Ptr<CurrencyDefinitionDouble> dust = CurrencyTesting::MakeCurrency<CurrencyDefinitionDouble>("dust", 0.5);
    // Three points far apart, so that a chunk's first position shows which of them was used.
    const Vector3 from{-200.0f, -80.0f, 0.0f};
    const Vector3 origin{0.0f, -300.0f, 0.0f};
    const Vector3 at{100.0f, 50.0f, 0.0f};
    Engine::RebootRegistry reboots;
    Ptr<GameObject> managerObject;
    Ptr<CurrencyManager> manager;
    Ptr<GameObject> panelObject;
    Ptr<GlobalCurrencyPanel> panel;
    Ptr<Vesk::CurrencyFlyIn::GlobalMultiCurrencyChunksManager> flyIn;
};

TEST_F(GlobalCurrencyPanelTest, ASilentGainFliesToTheShownCounterAndJumpsWithoutOne)
{
    struct Case
    {
        const char* name;
        bool counterShown;
        std::optional<Vector3> playedFrom;
        // Read only when a counter is shown; the last case therefore leaves it empty.
        Vector3 firstChunkAt;
    };
    const Case cases[] = {
        {"from where it was earned", true, from, from},
        {"from the default origin", true, std::nullopt, origin},
        {"no counter shown", false, from, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto counter = Counter(soft);
        if (!c.counterShown)
            Hide(counter);
        // The pocket keeps its amount between the cases, so the start is read anew each time: the
        // display goes from 30 to 150, 270 and 390.
        const int32_t before = PocketOf<int32_t>(soft)->DisplayValue();
        PlaySilentGain(c.playedFrom);
        // Taken before any step, while the first chunk is still at its start point.
        const auto flying = Chunks("Add");
        if (c.counterShown)
        {
            EXPECT_EQ(PocketOf<int32_t>(soft)->DisplayValue(), before) << "shown as the chunks land";
            ASSERT_FALSE(flying.empty());
            EXPECT_LT(Vector3::Distance(flying.front()->transform()->position(), c.firstChunkAt), 0.01f);
            EXPECT_TRUE(StepUntilShown<int32_t>(soft, before + 120));
        }
        else
        {
            // With no counter to fly to, the display takes the whole gain within the call, without
            // a frame passing.
            EXPECT_EQ(PocketOf<int32_t>(soft)->DisplayValue(), before + 120);
            EXPECT_TRUE(flying.empty());
        }
        // Without this the counter would remain for the next case, and "no counter shown" would
        // still find one from an earlier case.
        Engine::DestroyImmediate(counter->gameObject());
    }
}

TEST_F(GlobalCurrencyPanelTest, SpendingShowsASubtractionChunkAtTheCounterAndAGainShowsNone)
{
    Counter(soft);
    manager->AddCurrency<int32_t>(soft, 20, DirtyFlag::OnEndOfFrame);
    EXPECT_TRUE(Chunks("Sub").empty());
    // The pocket holds exactly the price: 30 at the start plus the 20 just gained. Spending all 50
    // must succeed.
    ASSERT_TRUE(manager->SpendCurrency<int32_t>(soft, 50, DirtyFlag::OnEndOfFrame));
    const auto falling = Chunks("Sub");
    ASSERT_EQ(falling.size(), 1u);
    EXPECT_LT(Vector3::Distance(falling.front()->transform()->position(), at), 0.01f);
    // Checked after both calls, so it also shows that a plain gain, unlike a silent one that is
    // animated, sends no chunks.
    EXPECT_TRUE(Chunks("Add").empty());
}

TEST_F(GlobalCurrencyPanelTest, AFractionalGainFliesInWholeUnits)
{
    Counter(dust);
    manager->AddCurrencySilent<double>(dust, 12.7, DirtyFlag::OnEndOfFrame).Animate(from);
    EXPECT_FALSE(Chunks("Add").empty());
    // Only the 12 whole units of 12.7 fly in: 0.5 + 12 = 12.5. The other 0.7 is in the pocket's
    // value but not in its display.
    EXPECT_TRUE(StepUntilShown<double>(dust, 12.5));
    // Sixty more frames make sure that the missing 0.7 does not arrive late.
    Step(60);
    EXPECT_DOUBLE_EQ(PocketOf<double>(dust)->DisplayValue(), 12.5);
    // 0.5 + 12.7 is a floating-point sum, hence the tolerance.
    EXPECT_NEAR(PocketOf<double>(dust)->Value(), 13.2, 1e-9);
}

// Two counters of one currency: hiding one keeps the fly-ins going to the other; the pocket is let go with the last.
TEST_F(GlobalCurrencyPanelTest, ThePocketStaysWatchedWhileAnyCounterOfItsCurrencyIsShown)
{
    const auto first = Counter(soft);
    const auto second = Counter(soft);
    panel->RegisterDisplay(first); // already registered: no second watch
    Hide(first);
    const int32_t before = PocketOf<int32_t>(soft)->DisplayValue();
    PlaySilentGain(from);
    EXPECT_EQ(PocketOf<int32_t>(soft)->DisplayValue(), before) << "flies to the counter still shown";
    GlobalCurrencyPanel::DisplayPtr found;
    ASSERT_TRUE(panel->TryGetDisplay(soft, found));
    EXPECT_EQ(found, second);
    // The first gain has to land in full, from 30 to 150, so that the next one starts from a
    // settled display.
    ASSERT_TRUE(StepUntilShown<int32_t>(soft, before + 120));

    Hide(second);
    EXPECT_FALSE(panel->TryGetDisplay(soft, found));
    // A failed lookup clears the out pointer; it held `second` a moment ago.
    EXPECT_EQ(found, nullptr);
    PlaySilentGain(from);
    // Both gains count from the same `before`: 30 + 120 + 120 = 270, reached at once because no
    // counter is left to wait for.
    EXPECT_EQ(PocketOf<int32_t>(soft)->DisplayValue(), before + 240) << "nothing watches the pocket any more";
}

TEST_F(GlobalCurrencyPanelTest, NotEnoughCurrencyFlashesEveryCounterOfThatCurrencyOnly)
{
    const Engine::Color calm{0.2f, 0.4f, 0.6f, 1.0f};
    const auto a = Counter(soft, true);
    const auto b = Counter(soft, true);
    const auto other = Counter(gems, true);
    // Built like the others and then stripped of its image, so its text is the only thing that
    // could flash.
    const auto bare = Counter(soft, true);
    bare->m_CurrencyImage.reset();
    for (const auto& counter : {a, b, other, bare})
        counter->m_CurrencyText->SetColor(calm);
    // `bare` is left out here because its image pointer is now null.
    for (const auto& counter : {a, b, other})
        counter->m_CurrencyImage->SetColor(calm);

    // Colours are sampled in the middle of an animation, so each channel may be off by just under
    // 0.05. Alpha is not compared.
    const auto near = [](Engine::Color shown, Engine::Color expected) {
        return std::abs(shown.r - expected.r) < 0.05f && std::abs(shown.g - expected.g) < 0.05f &&
               std::abs(shown.b - expected.b) < 0.05f;
    };
    panel->IndicateNotEnoughCurrency(soft);
    StepSeconds(0.3);
    for (const auto& flashed : {a, b})
    {
        EXPECT_TRUE(near(flashed->m_CurrencyImage->color(), Engine::Color::red()));
        EXPECT_TRUE(near(flashed->m_CurrencyText->color(), Engine::Color::red()));
    }
    // Exact equality is right for these two: their colours must not have been touched at all.
    EXPECT_EQ(other->m_CurrencyImage->color(), calm);
    EXPECT_EQ(bare->m_CurrencyText->color(), calm) << "a counter without an image does not flash";
    // Now 2.3 seconds after the call: the image is back to calm while the text is still red. The
    // next step reaches 4.4 seconds, when the text has turned back too.
    StepSeconds(2.0);
    EXPECT_TRUE(near(a->m_CurrencyImage->color(), calm));
    EXPECT_TRUE(near(a->m_CurrencyText->color(), Engine::Color::red())) << "the text turns back last";
    StepSeconds(2.1);
    EXPECT_TRUE(near(a->m_CurrencyText->color(), calm));
}

} // namespace
} // namespace Cogfront::GlobalCurrencyPanelTests
