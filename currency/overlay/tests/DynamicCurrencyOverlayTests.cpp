/*
 * Runs the currency overlay on simulated frames and checks when items appear, wait and hide. The
 * fixture starts a currency manager, then builds an overlay with a multi-currency chunk fly-in and
 * an item template, and enables it once its fields are set. A test changes a currency or the
 * requested list, finds the item with ItemOf, attaches a journal with Record and lets time pass
 * with StepFor. Record has to come before the transition of interest, because the journal hears
 * only later state changes. Expected times are sums of animation lengths and delays, so changing a
 * default duration moves several of them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "currency/flyin/GlobalMultiCurrencyChunksManager.h"
#include "currency/flyin/tests/FlyInTestSupport.h"
#include "currency/overlay/CurrencyChangeParticles.h"
#include "currency/overlay/DynamicCurrencyOverlay.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/runtime/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "progression/timers/ITimerManager.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace DynamicCurrencyOverlayTests
{

using namespace Vesk::CurrencySystem;
using namespace Vesk::CurrencySystem::Overlay;
using Engine::GameObject;
using Engine::Ptr;
using Vesk::Saving::Dirty::DirtyFlag;
using State = DynamicCurrencyOverlayItem::State;

using Vesk::Timer::TimerState;

// A mark that only remembers its state.
class Mark final : public Vesk::StateControls::Toggle::AToggleableBehaviour
{
protected:
    void UpdateState(bool) override {}
};

// Timers whose states the test sets.
class ScriptedTimers final : public Engine::Object, public Vesk::Timer::ITimerManager, public Vesk::Core::IService
{
public:
    void Set(const std::string& timerID, TimerState state)
    {
        // Stored before the dispatch, so a listener that asks GetTimerState back already reads the
        // new state.
        states[timerID] = state;
        changed.Dispatch(timerID, state);
    }
    void CreateTimer(const std::string& timerID, Engine::TimeSpan, const std::string&) override
    {
        // The span is ignored: a timer made here runs until the test sets another state, so no
        // expiry depends on the clock.
        Set(timerID, TimerState::Running);
    }
    bool ExpireActiveTimer(const std::string&, bool, bool) override { return false; }
    bool RemoveActiveTimer(const std::string&) override { return false; }
    bool PauseTimer(const std::string&) override { return false; }
    bool UnpauseTimer(const std::string&) override { return false; }
    bool IsTimerDefined(const std::string& timerID) const override { return states.contains(timerID); }
    bool IsTimerRunning(const std::string& timerID) override { return GetTimerState(timerID) == TimerState::Running; }
    bool GetRemainingTimeSpan(const std::string&, Engine::TimeSpan&) const override { return false; }
    TimerState GetTimerState(const std::string& timerID) const override
    {
        // An unknown id reads as NotRunning instead of failing; IsTimerDefined is what tells it
        // from a known timer that has stopped.
        const auto found = states.find(timerID);
        return found == states.end() ? TimerState::NotRunning : found->second;
    }
    void RefreshTimers() override {}
    Engine::Signal<std::string, TimerState>& TimerStateChangedSignal() override { return changed; }
    Engine::Signal<>& TimersRefreshedSignal() override { return refreshed; }

    std::map<std::string, TimerState> states;
    Engine::Signal<std::string, TimerState> changed;
    Engine::Signal<> refreshed;
};

// An item: a rect with a faded group, a layout element and sliding content; chunks fly to its root.
Ptr<Engine::Prefab> ItemTemplate()
{
    return Engine::Prefab::FromFiller("OverlayItem", [](const Ptr<GameObject>& root) {
        root->AddComponent<Engine::RectTransform>();
        const auto group = root->AddComponent<Engine::CanvasGroup>();
        root->AddComponent<Engine::LayoutElement>();
        const auto content = GameObject::Create("Content");
        const auto contentRect = content->AddComponent<Engine::RectTransform>();
        content->transform()->SetParent(root->transform(), false);
        const auto layout = root->AddComponent<AnimatedLayout>();
        // The group sits on the root and the moved rect is its child, so the slide shifts the
        // content while the root keeps the place its parent gives it.
        layout->SetCanvasGroup(group);
        layout->AnimatedTransform = contentRect;
        // The height of 40 is read back from the layout element by the window test once the item
        // is fully in.
        layout->PreferredSize = {120.0f, 40.0f};
        const auto item = root->AddComponent<DynamicCurrencyOverlayItem>();
        item->SetAnimationTarget(root->transform());
        item->SetAnimatedLayout(layout);
        item->currencyImage = content->AddComponent<Engine::Image>();
        const auto label = GameObject::Create("Amount");
        label->AddComponent<Engine::RectTransform>();
        label->transform()->SetParent(content->transform(), false);
        item->currencyText = label->AddComponent<Engine::RichTextLabel>();
        item->SetNotificationToggle(root->AddComponent<Mark>());
        // With this set, Running turns the mark on and Expired turns it off; false would swap the
        // two, and the timer test counts on the first reading.
        item->NotifyWhenTimerActive = true;
    });
}

// The game's currency manager (gold and gems shown up, dust down), the multi-currency fly-in and the overlay.
class DynamicCurrencyOverlayTest : public FlyInTestSupport::CurrencySceneFixture
{
protected:
    void SetUp() override
    {
        CurrencySceneFixture::SetUp();
        // The coins definition is left out here and in both overlay lists below, which makes it
        // the currency that gets no item.
        StartManager({gold, gems, dust});

        overlayObject = GameObject::Create("Overlay");
        overlayObject->AddComponent<Engine::RectTransform>();
        // Inactive while it is being filled in, so that the components are first enabled with
        // their templates, parents and currency lists in place.
        overlayObject->SetActive(false);
        const auto flyIn = overlayObject->AddComponent<Vesk::CurrencyFlyIn::GlobalMultiCurrencyChunksManager>();
        flyIn->AdditionPoolUniqueID = "overlay-add";
        flyIn->AdditionChunkTemplate = FlyInTestSupport::ChunkTemplate("Add");
        flyIn->SubtractionPoolUniqueID = "overlay-sub";
        flyIn->SubtractionChunkTemplate = FlyInTestSupport::ChunkTemplate("Sub");
        overlay = overlayObject->AddComponent<DynamicCurrencyOverlay>();
        overlay->m_CanvasGroup = overlayObject->AddComponent<Engine::CanvasGroup>();
        overlay->m_MultiCurrencyChunksManager = flyIn;
        overlay->m_OverlayItemTemplate = ItemTemplate();
        overlay->m_UpParentTransform = Parent("Up");
        overlay->m_DownParentTransform = Parent("Down");
        // This order decides how the items are sorted under the parent, whatever order a window
        // asks in.
        overlay->m_UpCurrencies = {gold, gems};
        overlay->m_DownCurrencies = {dust};
        overlayObject->SetActive(true);
    }

    // Six seconds outlast the longest sequence timed here: a spend reaches Hiding at 3.8 s and is
    // hidden 0.5 s later, at about 4.3 s.
    void TearDown() override
    {
        // Let every flight and hide finish before the engine goes.
        StepFor(6.0);
        // One test destroys the overlay itself, so it may be gone by now. It goes before the base
        // fixture takes down what it stands on.
        if (Engine::IsAlive(overlayObject))
            Engine::DestroyImmediate(overlayObject);
        CurrencySceneFixture::TearDown();
    }

    Ptr<Engine::Transform> Parent(const std::string& name)
    {
        const auto parent = GameObject::Create(name)->AddComponent<Engine::RectTransform>();
        parent->SetParent(overlayObject->transform(), false);
        // Another child: items go after it.
        GameObject::Create(name + "Title")->AddComponent<Engine::RectTransform>()->SetParent(parent, false);
        return parent;
    }

    static double Now() { return Engine::Time::realtimeSinceStartupAsDouble(); }
    void StepFor(double seconds)
    {
        const double end = Now() + seconds;
        // The small tolerance stops rounding in the summed frame times from costing an extra
        // frame: at 1/500 s a wait of 0.1 s is 50 steps, even if the clock then reads a hair under
        // the end. A wait that is no multiple of the frame length ends up to one frame late.
        while (Now() < end - 1e-9)
            Step();
    }

    // The state changes of the item of a currency, with their time from `start`.
    struct Journal
    {
        // Parallel lists: times[i] is when states[i] was entered, so both must grow together.
        std::vector<State> states;
        std::vector<double> times;
        // Gives the first entry into the state. A state that was not entered yields -1, which lies
        // outside the tolerances used here and so fails the comparison.
        double TimeOf(State state) const
        {
            for (size_t index = 0; index < states.size(); ++index)
                if (states[index] == state)
                    return times[index];
            return -1.0;
        }
    };
    // Compares definitions by pointer and searches active items only, so a released item is not
    // found. Tests that look at an item after its release fetch it beforehand and keep the
    // pointer.
    Ptr<DynamicCurrencyOverlayItem> ItemOf(const Ptr<ABaseCurrencyDefinition>& currency) const
    {
        for (const auto& item : overlay->ActiveItems())
            if (item->CurrencyDefinition() == currency)
                return item;
        return nullptr;
    }
    // The state at the time of the call is not entered, only what follows. The listener shares
    // ownership of the journal, so the journal stays valid for as long as the item keeps the
    // listener, even after the test body has ended.
    std::shared_ptr<Journal> Record(const Ptr<DynamicCurrencyOverlayItem>& item, double start)
    {
        auto journal = std::make_shared<Journal>();
        item->OnStateUpdatedEvent().AddListener([journal, start](DynamicCurrencyOverlayItem* changed) {
            // A state reported twice in a row keeps its first time, so waits are measured from
            // when the state began.
            if (journal->states.empty() || journal->states.back() != changed->CurrentState())
            {
                journal->states.push_back(changed->CurrentState());
                journal->times.push_back(Now() - start);
            }
        });
        return journal;
    }

    template <class T> Ptr<ACurrencyPocket<T>> Pocket(const Ptr<ABaseCurrencyDefinition>& currency)
    {
        return manager->GetCurrencyPocket<T>(currency);
    }

    // The number is the starting amount on which the expected values build: gold 100 plus 25 shows
    // 125, and dust 0.5 less 0.25 shows 0.25.
    Ptr<CurrencyDefinitionInt> gold = FlyInTestSupport::MakeCurrency<CurrencyDefinitionInt>("gold", 100);
    Ptr<CurrencyDefinitionInt> gems = FlyInTestSupport::MakeCurrency<CurrencyDefinitionInt>("gems", 5);
    Ptr<CurrencyDefinitionDouble> dust = FlyInTestSupport::MakeCurrency<CurrencyDefinitionDouble>("dust", 0.5);
    Ptr<CurrencyDefinitionInt> coins = FlyInTestSupport::MakeCurrency<CurrencyDefinitionInt>("coins", 1);
    Ptr<GameObject> overlayObject;
    Ptr<DynamicCurrencyOverlay> overlay;
    const Engine::Vector3 chest{0.0f, 0.0f, 0.0f};
};

TEST_F(DynamicCurrencyOverlayTest, AGainShowsItsItemInHalfASecondAndHidesItATenthAfterTheChunksLanded)
{
    // Frames of 2 ms make the 0.01 s tolerances below five frames wide.
    SetFrameDelta(1.0f / 500.0f);
    const double start = Now();
    // The silent add changes the balance without telling the display; Animate then hands the gain
    // to the overlay, which lets the shown amount rise as chunks land.
    manager->AddCurrencySilent<int32_t>(gold, 25, DirtyFlag::Manual).Animate(chest);
    const auto item = ItemOf(gold);
    ASSERT_NE(item, nullptr);
    // Already Showing before a single frame has run. The journal is attached after this, so
    // Showing does not appear in it.
    EXPECT_EQ(item->CurrentState(), State::Showing);
    EXPECT_EQ(item->transform()->parent(), overlay->m_UpParentTransform);
    EXPECT_TRUE(overlay->IsAnimatingAddedChunks());
    const auto journal = Record(item, start);
    StepFor(3.0);
    EXPECT_NEAR(journal->TimeOf(State::Visible), 0.5, 0.01);
    // The last chunk lands about 1.47 s after the first spawn.
    EXPECT_NEAR(journal->TimeOf(State::HideTimeOut), 1.47, 0.02);
    // Only the short DelayAfterRequired counts after a gain; the two-second stays belong to spent
    // chunks and to display waits.
    EXPECT_NEAR(journal->TimeOf(State::Hiding) - journal->TimeOf(State::HideTimeOut), 0.1, 0.01);
    EXPECT_NEAR(journal->TimeOf(State::Hidden) - journal->TimeOf(State::Hiding), 0.5, 0.01);
    EXPECT_TRUE(overlay->ActiveItems().empty()) << "released";
    // The item is switched off rather than destroyed, which is why the pointer can still be used
    // after the release.
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_FALSE(overlay->IsAnimatingAddedChunks());
    EXPECT_EQ(Pocket<int32_t>(gold)->DisplayValue(), 125);
}

TEST_F(DynamicCurrencyOverlayTest, ASpendShowsTheItemDropsItsChunkWhenVisibleAndStaysTwoSecondsAfter)
{
    SetFrameDelta(1.0f / 500.0f);
    const double start = Now();
    // The plain spend, unlike the silent one, tells the change itself, so the shown amount drops
    // from 100 to 70 within this call and the chunk is only decoration that follows.
    manager->SpendCurrency<int32_t>(gold, 30, DirtyFlag::Manual);
    EXPECT_EQ(Pocket<int32_t>(gold)->DisplayValue(), 70) << "a loss shows at once";
    const auto item = ItemOf(gold);
    ASSERT_NE(item, nullptr);
    // True from the moment of the spend, although the chunk waits for the item to be visible; this
    // reason keeps the item from hiding in between.
    EXPECT_TRUE(overlay->IsAnimatingSpentChunks());
    const auto journal = Record(item, start);
    StepFor(5.0);
    // Visible at 0.5 s, the chunk drops for 1.3 s, then 2 s more.
    EXPECT_NEAR(journal->TimeOf(State::Visible), 0.5, 0.01);
    EXPECT_NEAR(journal->TimeOf(State::HideTimeOut), 1.8, 0.02);
    // 1.8 s plus DelayAfterChunks of 2 s: the longer stay wins over the 0.1 s that a gain gets.
    // With the 0.5 s out animation the item is gone at 4.3 s, inside the 5 s stepped.
    EXPECT_NEAR(journal->TimeOf(State::Hiding), 3.8, 0.03);
    EXPECT_TRUE(overlay->ActiveItems().empty());
}

TEST_F(DynamicCurrencyOverlayTest, WindowRequestsAddItemsSortThemAndWithdrawThem)
{
    // Asked for in an order unlike the authored one, so that the checks on child positions prove
    // the sorting.
    const ACurrencyOverlay::CurrencyList window = {dust, gems, gold, coins};
    overlay->SetDisplayedCurrencies(&window);
    ASSERT_EQ(overlay->ActiveItems().size(), 3u) << "coins may not get an item";
    EXPECT_EQ(ItemOf(dust)->transform()->parent(), overlay->m_DownParentTransform);
    // Up: the title first, then gold and gems in the authored order.
    const auto& up = overlay->m_UpParentTransform;
    ASSERT_EQ(up->childCount(), 3);
    EXPECT_EQ(up->GetChild(1), ItemOf(gold)->transform());
    EXPECT_EQ(up->GetChild(2), ItemOf(gems)->transform());
    // Twice the 0.5 s in animation, so the items have settled at full alpha and height.
    StepFor(1.0);
    for (const auto& item : overlay->ActiveItems())
    {
        EXPECT_EQ(item->CurrentState(), State::Visible);
        EXPECT_FLOAT_EQ(item->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
        EXPECT_FLOAT_EQ(item->GetComponent<Engine::LayoutElement>()->preferredHeight(), 40.0f);
    }

    const ACurrencyOverlay::CurrencyList next = {gold};
    // The new list replaces the old one: gold keeps its request, while gems and dust lose theirs
    // and leave after 0.1 s of waiting and 0.5 s of animation, well within the second stepped.
    overlay->WillRequireCurrencies(&next);
    StepFor(1.0);
    ASSERT_EQ(overlay->ActiveItems().size(), 1u);
    EXPECT_EQ(overlay->ActiveItems().front()->CurrencyDefinition(), gold);
    // A null list withdraws every request a window has made.
    overlay->SetDisplayedCurrencies(nullptr);
    StepFor(1.0);
    EXPECT_TRUE(overlay->ActiveItems().empty());

    // A released item is reused under the other parent.
    const ACurrencyOverlay::CurrencyList dustOnly = {dust};
    overlay->SetDisplayedCurrencies(&dustOnly);
    EXPECT_EQ(ItemOf(dust)->transform()->parent(), overlay->m_DownParentTransform);
}

TEST_F(DynamicCurrencyOverlayTest, ARequestDuringTheHideWaitKeepsTheItemWithoutAnotherInAnimation)
{
    const ACurrencyOverlay::CurrencyList window = {gold};
    overlay->SetDisplayedCurrencies(&window);
    StepFor(1.0);
    const auto item = ItemOf(gold);
    // With its only reason gone, the visible item enters the wait within this call, and the
    // request below arrives before the 0.1 s are over.
    overlay->SetDisplayedCurrencies(nullptr);
    EXPECT_EQ(item->CurrentState(), State::HideTimeOut);
    overlay->SetDisplayedCurrencies(&window);
    EXPECT_EQ(item->CurrentState(), State::Visible);
    // Ten times the wait: had the pending hide not been stopped by the new request, the item would
    // be hidden by the end of it.
    StepFor(1.0);
    EXPECT_EQ(item->CurrentState(), State::Visible);
}

TEST_F(DynamicCurrencyOverlayTest, TheLayoutFadesInWithinItsInDurationWhateverItsOutDuration)
{
    const auto object = GameObject::Create("Layout");
    object->AddComponent<Engine::RectTransform>();
    const auto group = object->AddComponent<Engine::CanvasGroup>();
    group->SetAlpha(0.0f);
    const auto layout = object->AddComponent<AnimatedLayout>();
    layout->SetCanvasGroup(group);
    // Made four times the 0.5 s in duration, so a fade timed by the wrong one of the two would
    // still be running when the alpha is checked.
    layout->AnimateOutDuration = 2.0f;
    bool shown = false;
    layout->AnimateIn([&shown] { shown = true; });
    StepFor(0.1);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "the fade ends with the slide";
    // Brings the total to 0.55 s, just past the 0.5 s in animation.
    StepFor(0.45);
    EXPECT_TRUE(shown);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    bool hidden = false;
    // Interrupted by the AnimateIn on the next line before a frame has run. The 2.1 s that follow
    // exceed the 2 s out duration, so a completion still pending would have set the flag.
    layout->AnimateOut([&hidden] { hidden = true; }, false);
    layout->AnimateIn([] {});
    StepFor(2.1);
    EXPECT_FALSE(hidden) << "an interrupted animation never completes";
    Engine::DestroyImmediate(object);
}

TEST_F(DynamicCurrencyOverlayTest, TheOverlayFadesAsAWhole)
{
    // Fading in starts from zero within the call, so the alpha is 0 before the first frame. This
    // is the group of the whole overlay, separate from the groups of its items.
    overlay->AnimateIn(0.5f);
    EXPECT_FLOAT_EQ(overlay->m_CanvasGroup->alpha(), 0.0f);
    StepFor(0.6);
    EXPECT_FLOAT_EQ(overlay->m_CanvasGroup->alpha(), 1.0f);
    overlay->AnimateOut(0.25f);
    StepFor(0.3);
    EXPECT_FLOAT_EQ(overlay->m_CanvasGroup->alpha(), 0.0f);
}

TEST_F(DynamicCurrencyOverlayTest, ChangesItCannotAnimateAreLeftToThePocket)
{
    // A loss handed over as an animated change: declined, so the entry applies itself.
    manager->SpendCurrencySilent<int32_t>(gold, 10, DirtyFlag::Manual).Animate(chest);
    // 100 less 10, read before any frame has run: the change did not wait for an animation.
    EXPECT_EQ(Pocket<int32_t>(gold)->DisplayValue(), 90);
    StepFor(4.0);

    // Gone overlays leave the pockets alone.
    Engine::DestroyImmediate(overlayObject);
    // With no overlay left to take the change, the shown amount moves within the call, from 90 to
    // 95.
    manager->AddCurrencySilent<int32_t>(gold, 5, DirtyFlag::Manual).Animate(chest);
    EXPECT_EQ(Pocket<int32_t>(gold)->DisplayValue(), 95);
    manager->SpendCurrency<double>(dust, 0.25, DirtyFlag::Manual);
    EXPECT_DOUBLE_EQ(Pocket<double>(dust)->DisplayValue(), 0.25);
}

TEST_F(DynamicCurrencyOverlayTest, NotEnoughFlashesTheShownItemRed)
{
    // Asked while gold has no item: the hint flashes an item that is there and is no reason to
    // show one.
    overlay->IndicateNotEnoughCurrency(gold);
    EXPECT_TRUE(overlay->ActiveItems().empty()) << "adds no item";
    const ACurrencyOverlay::CurrencyList window = {gold};
    overlay->SetDisplayedCurrencies(&window);
    StepFor(1.0);
    const auto item = ItemOf(gold);
    // Taken once the item has settled, so the exact comparison at the end has a resting colour to
    // match.
    const Engine::Color before = item->currencyImage->color();
    // A separate definition object with the same id, which a comparison of pointers would miss.
    overlay->IndicateNotEnoughCurrency(FlyInTestSupport::MakeCurrency<CurrencyDefinitionInt>("gold"));
    StepFor(0.25);
    EXPECT_LT(item->currencyImage->color().g, 0.3f) << "matched by UniqueID";
    // Cancelling jumps to the end of the flash rather than stopping in the middle, so the icon
    // does not stay tinted.
    overlay->CancelAnimationNotEnoughCurrency(item);
    EXPECT_EQ(item->currencyImage->color(), before) << "completed";
}

TEST_F(DynamicCurrencyOverlayTest, EachShownDisplayChangeBurstsParticlesAtTheItem)
{
    const auto particles = overlayObject->AddComponent<CurrencyChangeParticles>();
    // Set after the component was added to an active object; the service lookup below shows that
    // it registers without needing the particle system.
    particles->m_ParticleSystem = GameObject::Create("Sparks")->AddComponent<Engine::ParticleSystem>();
    EXPECT_EQ(Vesk::Core::GlobalManager::AGame::Service<CurrencyChangeParticles>(), particles);
    manager->AddCurrencySilent<int32_t>(gold, 25, DirtyFlag::Manual).Animate(chest);
    StepFor(2.0);
    // Held by reference, so the size read further down includes whatever was emitted in the
    // meantime.
    const auto& emissions = particles->m_ParticleSystem->emissions();
    // The gain of 25 flies as ten chunks, the last landing about 1.47 s after the start, so 2 s
    // cover them all.
    ASSERT_EQ(emissions.size(), 10u) << "one burst per landed chunk";
    EXPECT_EQ(emissions.front().count, 3);
    EXPECT_TRUE(emissions.front().params.applyShapeToPosition);
    EXPECT_TRUE(particles->m_ParticleSystem->isPlaying());

    particles->SpawnParticles({10.0f, 10.0f, 0.0f}, 5, Engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(emissions.size(), 10u) << "no window camera to place them";
    // Removing the component alone must take it out of the services, while the overlay lives on.
    Engine::DestroyImmediate(particles);
    EXPECT_EQ(Vesk::Core::GlobalManager::AGame::Service<CurrencyChangeParticles>(), nullptr);
}

TEST_F(DynamicCurrencyOverlayTest, TheNotificationMarkFollowsTheCurrencysTimer)
{
    const auto timers = Engine::MakeObject<ScriptedTimers>();
    Vesk::Core::GlobalManager::AGame::RegisterService<Vesk::Timer::ITimerManager>(timers);
    // Running before an item exists, so no change signal reaches the item later: the mark has to
    // be set from the state found when the timer is attached.
    timers->Set("gold-free", TimerState::Running);
    overlay->m_CurrencyFreeTimerIds = {{gold, "gold-free"}};
    const ACurrencyOverlay::CurrencyList window = {gold, gems};
    overlay->SetDisplayedCurrencies(&window);
    const auto item = ItemOf(gold);
    ASSERT_NE(item->TimerListener(), nullptr);
    EXPECT_EQ(item->TimerListener()->TimerID(), "gold-free");
    EXPECT_TRUE(item->NotificationToggle()->State());
    // No timer id is listed for gems, so its item gets no handler and its mark stays off.
    EXPECT_EQ(ItemOf(gems)->TimerListener(), nullptr);
    EXPECT_FALSE(ItemOf(gems)->NotificationToggle()->State());
    // The signal passes from the timers through the handler to the mark within this call, so no
    // frame is stepped before the check.
    timers->Set("gold-free", TimerState::Expired);
    EXPECT_FALSE(item->NotificationToggle()->State());

    // Released with its item, disabled.
    const auto handler = item->TimerListener();
    overlay->SetDisplayedCurrencies(nullptr);
    StepFor(1.0);
    // The second stepped covers the 0.1 s wait and the 0.5 s out animation. The handler is held
    // separately above because the item has dropped it by now.
    EXPECT_EQ(item->TimerListener(), nullptr);
    EXPECT_FALSE(handler->IsActive());
    // Services are registered on AGame, not on the fixture, so the test has to take its own out
    // again.
    Vesk::Core::GlobalManager::AGame::UnregisterService<Vesk::Timer::ITimerManager>(timers);
}

TEST_F(DynamicCurrencyOverlayTest, TheSharedTimerHandlerPoolKeepsAtMostThree)
{
    std::vector<Ptr<Vesk::Timer::TimerHandler>> handlers;
    // Four are held at the same time, one more than the pool keeps, so the last one released finds
    // it full.
    for (int index = 0; index < 4; ++index)
        handlers.push_back(DynamicCurrencyOverlay::GetTimerListener());
    bool heard = false;
    handlers.back()->SignalOnTimerStateChange().AddListener([&heard](TimerState) { heard = true; });
    for (const auto& handler : handlers)
        DynamicCurrencyOverlay::ReleaseTimerListener(handler);
    EXPECT_EQ(DynamicCurrencyOverlay::TimerListenerPoolCount(), 3);
    // The test still owns the fourth handler and can dispatch on it; silence means that disposal
    // removed the listener.
    handlers.back()->SignalOnTimerStateChange().Dispatch(TimerState::Running);
    EXPECT_FALSE(heard) << "the fourth was disposed";
}

TEST_F(DynamicCurrencyOverlayTest, AuthoredDelaysAndLayoutTimesAreRead)
{
    Engine::TypeRegistry registry;
    // Keeps a pointer to the registry and is used by the context, so the three are declared in
    // this order and destroyed in reverse.
    Engine::AssetDatabase database(dataFolder(), &registry);
    Engine::AssetLoadContext context(database, registry, "prefabs/OverlayItem.json", nullptr);
    const ACurrencyOverlay::CurrencyList window = {gold};
    overlay->SetDisplayedCurrencies(&window);
    const auto item = ItemOf(gold);
    // Read into an item that is already showing: the delay applies to the next hide without the
    // item being made anew.
    context.ReadFieldsOf(*item, Engine::Json{{"DelayAfterRequired", 0.5}, {"NotifyWhenTimerActive", false}});
    context.ReadFieldsOf(*item->GetAnimatedLayout(),
                         Engine::Json{{"AnimateOutDuration", 0.25}, {"PreferredSize", {{"x", 80.0}, {"y", 20.0}}}});
    EXPECT_EQ(context.NonFatalErrorCount(), 0);
    EXPECT_FLOAT_EQ(item->GetAnimatedLayout()->PreferredSize.y, 20.0f);
    // Lets the in animation end first, so the withdrawal below starts from Visible and the journal
    // times are the wait and the out animation alone.
    StepFor(1.0);
    const double start = Now();
    const auto journal = Record(item, start);
    overlay->SetDisplayedCurrencies(nullptr);
    StepFor(1.0);
    EXPECT_NEAR(journal->TimeOf(State::Hiding), 0.5, 0.02);
    // 0.5 s of authored wait plus 0.25 s of authored out animation.
    EXPECT_NEAR(journal->TimeOf(State::Hidden), 0.75, 0.03);
}

TEST_F(DynamicCurrencyOverlayTest, AuthoredTimerIdsHoldTheirCurrencyWhereTheLoadCanEmptyIt)
{
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(dataFolder(), &registry);
    // Known only to this database, so the entries below can reach it through the guid alone.
    const auto ruby = FlyInTestSupport::MakeCurrency<CurrencyDefinitionInt>("ruby", 0);
    ASSERT_TRUE(database.Add(ruby, "Ruby.json", "ruby-guid"));
    const auto asset = Engine::MakeObject<Engine::ScriptableObject>();
    Engine::AssetLoadContext context(database, registry, "Overlay.json", asset);
    overlay->m_CurrencyFreeTimerIds.clear();
    // Both entries name the same asset, so each needs a reference of its own in the context for
    // the load to empty both.
    overlay->ReadFields(Engine::ParseJson(R"({"_CurrencyFreeTimerIds": [
        {"_CurrencyDefinition": {"$ref": "ruby-guid"}, "_TimerID": "a"},
        {"_CurrencyDefinition": {"$ref": "ruby-guid"}, "_TimerID": "b"}]})"),
                        context);
    ASSERT_EQ(overlay->m_CurrencyFreeTimerIds.size(), 2u);
    EXPECT_EQ(overlay->m_CurrencyFreeTimerIds[0].m_CurrencyDefinition, ruby);
    // The currency's asset fails to load after the overlay has read it: the load empties what the overlay holds.
    for (const auto& reference : context.References())
        reference.Clear();
    for (const auto& entry : overlay->m_CurrencyFreeTimerIds)
        EXPECT_EQ(entry.m_CurrencyDefinition, nullptr) << entry.m_TimerID;
}

} // namespace DynamicCurrencyOverlayTests
