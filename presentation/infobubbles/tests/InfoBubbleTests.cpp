/*
 * Runs the bubble manager, the bubbles and their buttons in a small simulated scene. The base
 * fixture builds the scene but leaves loading to each test, because preloaded definitions and the
 * top UI root have to be set before Load. Tests then show bubbles through the manager or a button,
 * advance frames with Step, and look at visibility, the arrow state, the pool or the log. A
 * derived fixture adds an English string table and loads the manager itself, for the tests that
 * compare displayed texts.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/GameTestSupport.h"
#include "platform/assets/Prefab.h"
#include "platform/input/Input.h"
#include "platform/localization/Locale.h"
#include "platform/localization/LocalizationService.h"
#include "platform/localization/StringTable.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/EventSystem.h"
#include "presentation/infobubbles/BaseInfoBubbleButton.h"
#include "presentation/infobubbles/InfoBubbleButton.h"
#include "presentation/infobubbles/InfoBubbleManager.h"
#include "presentation/infobubbles/SimpleInfoBubbleController.h"
#include "presentation/infobubbles/UniversalInfoBubbleButton.h"
#include "presentation/infobubbles/UniversalInfoBubbleController.h"
#include "ui/tweens/segments/IntervalTweenSegment.h"
#include "view/views/AViewBehaviour.h"
#include "view/testing/CameraCanvas.h"
#include "view/windows/WindowManager.h"

namespace InfoBubbleTests
{

using namespace Vesk::InfoBubbles;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Vector3;
using Vesk::StateControls::StateChange::MultiStatePresetBehaviour;
using Vesk::StateControls::StateChange::StatePreset;

// A bubble of any authored definition.
class PlainBubble final : public AInfoBubbleController<InfoBubbleDefinition>
{
};

// A view handed to the window layer.
class BannerView final : public Vesk::View::AViewBehaviour
{
};

// Makes the parts every bubble template shares: a 200 x 100 body pivoted on its centre and an arrow layout that
// knows the six placements (and changes nothing, so the measured layout stays the same).
template <class TBubble> Ptr<TBubble> BubbleParts(const Ptr<GameObject>& root)
{
    // This size decides the placement tests: a body centred on its target reaches 100 to the left
    // and right and 50 up and down.
    root->AddComponent<Engine::RectTransform>()->SetSizeDelta({200.0f, 100.0f});
    const auto bubble = root->AddComponent<TBubble>();
    const auto pivot = GameObject::Create("Pivot", root->transform());
    bubble->m_Pivot = pivot->AddComponent<Engine::RectTransform>();
    bubble->m_ArrowStatePresetBehaviour = root->AddComponent<MultiStatePresetBehaviour>();
    // These names must equal the results of InfoBubblePlacementExtensions::ToString, and the tests
    // read the chosen placement back as one of them.
    for (const char* state : {"TopMiddle", "TopLeft", "TopRight", "BottomMiddle", "BottomLeft", "BottomRight"})
        bubble->m_ArrowStatePresetBehaviour->StatePresets().emplace_back(state);
    return bubble;
}

// The text and its localize event sit on the same object, which lets Shown get from the event to
// the displayed string.
Ptr<Engine::LocalizeStringEvent> Label(const Ptr<GameObject>& root, const std::string& name)
{
    const auto line = GameObject::Create(name, root->transform());
    line->AddComponent<Engine::Text>();
    return line->AddComponent<Engine::LocalizeStringEvent>();
}

// A 1000 x 1000 screen seen by an orthographic camera through a camera canvas, so that world units are pixels; on it
// the window manager, the bubble manager (loaded) and a target; an event system for taps.
class InfoBubbleTest : public GameTests::GameFixture
{
protected:
    // Does not load the manager, so a test can still change the preload list, the template or the
    // top UI root first.
    void SetUp() override
    {
        GameFixture::SetUp();
        CreateGame();
        Engine::Screen::SetResolution(1000, 1000);
        const auto made = Vesk::View::Testing::CreateCameraCanvas();
        camera = made.Camera;
        canvas = made.Canvas;
        windows = made.Windows;
        GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();

        // This shared definition has no time-out and its template no hide animation, so its bubble
        // stays until something hides it and then disappears at once.
        definition = Definition(
            Engine::Prefab::FromFiller("Bubble", [](const Ptr<GameObject>& root) { BubbleParts<PlainBubble>(root); }));
        target = Rect("Target", {500.0f, 500.0f});
        manager = GameObject::Create("Bubbles")->AddComponent<InfoBubbleManager>();
        manager->m_BubblesRoot = GameObject::Create("BubblesRoot", canvas->transform())->transform();
    }

    // Lifts finger 0 before the scene goes away, so that a touch left down by a test does not
    // carry over into the next one.
    void TearDown() override
    {
        Engine::Input::SimulateTouchEnd(0);
        GameFixture::TearDown();
    }

    // Loading must be complete when the call returns, so tests can show bubbles straight away
    // without stepping a frame.
    void Load() { EXPECT_TRUE(manager->Load(nullptr).IsCompletedSuccessfully()); }

    // Leaves the show duration at its default of 2 seconds, which the timed tests count on.
    static Ptr<InfoBubbleDefinition> Definition(Ptr<Engine::Prefab> bubbleTemplate, bool hideAfterTime = false)
    {
        auto made = Engine::MakeObject<InfoBubbleDefinition>();
        made->m_Template = std::move(bubbleTemplate);
        made->m_HideAfterTime = hideAfterTime;
        return made;
    }

    // The canvas maps world units to pixels, so `at` can be read as a screen position.
    Ptr<Engine::RectTransform> Rect(const std::string& name, Engine::Vector2 at) const
    {
        const auto rect = GameObject::Create(name, canvas->transform())->AddComponent<Engine::RectTransform>();
        rect->SetPosition({at.x, at.y, 0.0f});
        return rect;
    }

    // Uses whatever `target` holds at the time of the call, so a test can move or replace the
    // target before showing.
    Ptr<AInfoBubbleController<>> Show(const Ptr<IInfoBubbleDefinition>& shown,
                                      InfoBubblePlacement preferred = InfoBubblePlacement::TopMiddle)
    {
        return manager->ShowBubble(shown, target, preferred);
    }

    // The arrow layout's current state is the placement finally chosen, which may differ from the
    // preferred one.
    static std::string Placement(const Ptr<AInfoBubbleController<>>& bubble)
    {
        return bubble->m_ArrowStatePresetBehaviour->CurrentState();
    }

    Ptr<Engine::Camera> camera;
    Ptr<Engine::Canvas> canvas;
    Ptr<Vesk::View::WindowManager> windows;
    Ptr<InfoBubbleManager> manager;
    Ptr<InfoBubbleDefinition> definition;
    Ptr<Engine::RectTransform> target;
};

// An overflow at the top or bottom flips the vertical half of the placement, and one at the left
// or right turns the arrow side away from that edge. With a vertical overflow alone, the
// horizontal part becomes Middle.
TEST_F(InfoBubbleTest, ABubbleThatOverflowsTheSafeAreaMovesToTheSideThatFits)
{
    Load();
    struct Case
    {
        Engine::Vector2 target;
        InfoBubblePlacement preferred;
        const char* expected;
    };
    // At (500, 30) the body spans y -20 to 80 and crosses the bottom edge. At (50, 500) it spans x
    // -50 to 150 and crosses the left edge. At (960, 980) it spans x 860 to 1060 and y 930 to
    // 1030, so it crosses both the right and the top edge and both halves change.
    for (const Case& test : {
             Case{{500.0f, 500.0f}, InfoBubblePlacement::TopLeft, "TopLeft"},         // fits: as preferred
             Case{{500.0f, 30.0f}, InfoBubblePlacement::BottomLeft, "TopMiddle"},     // bottom only
             Case{{500.0f, 30.0f}, InfoBubblePlacement::TopRight, "TopMiddle"},       // bottom only
             Case{{50.0f, 500.0f}, InfoBubblePlacement::BottomMiddle, "BottomRight"}, // left only
             Case{{50.0f, 500.0f}, InfoBubblePlacement::TopLeft, "TopRight"},         // left only
             Case{{960.0f, 980.0f}, InfoBubblePlacement::TopMiddle, "BottomLeft"},    // top and right
         })
    {
        target->SetPosition({test.target.x, test.target.y, 0.0f});
        const auto bubble = Show(definition, test.preferred);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(Placement(bubble), test.expected) << test.target.x << ", " << test.target.y;
        // A changed placement switches the arrow state, while the bubble's own position stays on
        // the target.
        EXPECT_FLOAT_EQ(bubble->transform()->position().x, test.target.x);
        // Frees the bubble, so that each case starts with none visible.
        bubble->HideBubble();
    }
}

TEST_F(InfoBubbleTest, TheSafeAreaCountsNotTheScreen)
{
    Load();
    // The safe area covers y 100 to 1000. Around a target at y 130 the body spans 80 to 180, which
    // fits the screen but lies 20 below the safe area, so the bottom placement gives way to the
    // top one.
    Engine::Screen::SetSafeArea(Engine::Rect(0.0f, 100.0f, 1000.0f, 900.0f));
    target->SetPosition({500.0f, 130.0f, 0.0f});
    EXPECT_EQ(Placement(Show(definition, InfoBubblePlacement::BottomMiddle)), "TopMiddle");
}

TEST_F(InfoBubbleTest, WithHideAfterTimeABubbleHidesItselfAfterItsTime)
{
    Load();
    const auto timed = Definition(definition->m_Template, true);
    const auto bubble = Show(timed);
    ASSERT_NE(bubble, nullptr);
    std::vector<bool> seen;
    bubble->VisibilityChanged.AddListener([&seen](bool visible) { seen.push_back(visible); });
    // 127 steps end just short of the default 2 seconds and two more go past it, so the bubble has
    // to disappear within those two.
    Step(127); // just under 2 s
    EXPECT_TRUE(bubble->IsVisible());
    Step(2);
    EXPECT_FALSE(bubble->IsVisible());
    EXPECT_FALSE(bubble->gameObject()->activeSelf());
    // The listener was added after the bubble was shown, so the single entry is the hide, reported
    // once.
    EXPECT_EQ(seen, std::vector<bool>{false});
}

// A time-out left over from the first show would fall due during the second, untimed one and hide
// the bubble too early.
TEST_F(InfoBubbleTest, ABubbleHiddenBeforeItsTimeIsNotHiddenAgainWhenShownOnceMore)
{
    Load();
    const auto timed = Definition(definition->m_Template, true);
    const auto bubble = Show(timed);
    Step(64);
    bubble->HideBubble();
    // Both definitions use the same template, so the pooled bubble made for the first can serve
    // the second.
    ASSERT_EQ(Show(definition), bubble); // reused, without a time-out now
    // Together with the 64 steps before, this runs well past the moment at which the first show
    // would have timed out.
    Step(128);
    EXPECT_TRUE(bubble->IsVisible());
}

TEST_F(InfoBubbleTest, ATapOutsideHidesTheBubbleOnceTheFingerIsLifted)
{
    Load();
    const auto bubble = Show(definition);
    Step();
    EXPECT_EQ(Engine::EventSystem::current()->currentSelectedGameObject(), bubble->gameObject());

    // The bubble covers about x 400 to 600 and y 450 to 550 around the target, so a touch at (100,
    // 900) is clearly outside it.
    Engine::Input::SimulateTouchBegin(0, {100.0f, 900.0f});
    Step(2);
    EXPECT_TRUE(bubble->IsVisible()); // the finger is still down
    Engine::Input::SimulateTouchEnd(0);
    Step(2); // the lifted finger counts in the frame it was lifted
    EXPECT_FALSE(bubble->IsVisible());
}

TEST_F(InfoBubbleTest, ABubbleFollowsItsTarget)
{
    Load();
    const auto bubble = Show(definition);
    // The target moves after the bubble is shown, so the new position can only come from the
    // per-frame update.
    target->SetPosition({300.0f, 400.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(bubble->transform()->position().x, 300.0f);
    EXPECT_FLOAT_EQ(bubble->transform()->position().y, 400.0f);

    bubble->HideBubble();
    target->SetPosition({100.0f, 100.0f, 0.0f});
    Step();
    // 300 is the last position followed while visible; a bubble still following would be at 100.
    EXPECT_FLOAT_EQ(bubble->transform()->position().x, 300.0f); // hidden bubbles no longer follow
}

TEST_F(InfoBubbleTest, EachPreloadedDefinitionYieldsTwoBubblesAndHiddenOnesAreReusedInPoolOrder)
{
    // Has to be set before Load, which is when the pool is filled: one definition gives a pool of
    // two.
    manager->m_PreloadDefinitions = {definition};
    Load();
    ASSERT_EQ(manager->BubblePool().size(), 2u);
    const auto first = Show(definition);
    // Both pooled bubbles are free here, and the search takes the one at index 0.
    EXPECT_EQ(first, manager->BubblePool()[0]);
    EXPECT_EQ(Show(definition), first); // hidden at once by the second show, so taken again
    // Reuse must not add to the pool, so it keeps its preloaded size.
    EXPECT_EQ(manager->BubblePool().size(), 2u);
}

TEST_F(InfoBubbleTest, ShowingASecondBubbleHidesTheFirstWithItsHideAnimation)
{
    // Gives the hide animation a single interval of 0.25 seconds, so that a bubble stays visible
    // for a while after it is told to hide.
    definition->m_Template = Engine::Prefab::FromFiller("Animated", [](const Ptr<GameObject>& root) {
        const auto bubble = BubbleParts<PlainBubble>(root);
        bubble->m_HideAnimation = std::make_shared<Vesk::Tweens::TweenAnimationField>();
        bubble->m_HideAnimation->Segments.push_back(Engine::MakeObject<Vesk::Tweens::IntervalTweenSegment>(0.25f));
    });
    Load();
    const auto first = Show(definition);
    std::vector<bool> seen;
    first->VisibilityChanged.AddListener([&seen](bool visible) { seen.push_back(visible); });
    // The first bubble is still playing its animation and so is not free, which makes the manager
    // hand out another one.
    const auto second = Show(definition);
    ASSERT_NE(second, first);
    EXPECT_TRUE(first->IsVisible()); // while its hide animation plays
    first->HideBubble();             // ignored while hiding
    // Long enough for the quarter-second animation to finish.
    Step(20);
    EXPECT_FALSE(first->IsVisible());
    EXPECT_TRUE(second->IsVisible());
    // One entry despite two requests to hide: the request made during the animation must not cause
    // a second notification.
    EXPECT_EQ(seen, std::vector<bool>{false});
    // With its animation over, the first bubble is free again and is taken in place of a new one.
    EXPECT_EQ(Show(definition), first);
}

TEST_F(InfoBubbleTest, ARefusedOrImpossibleBubbleIsNotHandedOut)
{
    Load();
    // The template's bubble shows only simple definitions: it is made, refuses and stays hidden.
    const auto simpleOnly = Definition(Engine::Prefab::FromFiller(
        "Simple", [](const Ptr<GameObject>& root) { BubbleParts<SimpleInfoBubbleController>(root); }));
    // SimpleInfoBubbleController accepts a SimpleInfoBubbleDefinition, but this one is a plain
    // InfoBubbleDefinition, so the caller gets null.
    EXPECT_EQ(Show(simpleOnly), nullptr);
    // The bubble that refused stays in the pool, hidden, instead of being thrown away.
    ASSERT_EQ(manager->BubblePool().size(), 1u);
    EXPECT_FALSE(manager->BubblePool()[0]->IsVisible());
    EXPECT_TRUE(log().ContainsFragment("cannot show the definition"));

    EXPECT_EQ(Show(Definition(nullptr)), nullptr);
    EXPECT_TRUE(log().ContainsFragment("[InfoBubbleManager] The bubble definition has no template"));
    // Here a template exists, but its object carries no controller, which gives a different
    // message from a missing template.
    EXPECT_EQ(Show(Definition(Engine::Prefab::FromFiller("Empty", [](const Ptr<GameObject>&) {}))), nullptr);
    EXPECT_TRUE(log().ContainsFragment("holds no info-bubble controller"));

    // A visible bubble refuses to be shown again.
    const auto shown = Show(definition);
    ASSERT_NE(shown, nullptr);
    // Calls the controller directly, because the manager would first hide the visible bubble and
    // the refusal would not be seen.
    EXPECT_FALSE(shown->ShowBubble({}, definition, camera, InfoBubblePlacement::TopMiddle));
}

TEST_F(InfoBubbleTest, ATargetOutsideACameraCanvasGetsNoBubble)
{
    Load();
    // Created without a parent, so no canvas lies above it to translate its position with.
    target = GameObject::Create("Loose")->AddComponent<Engine::RectTransform>();
    EXPECT_EQ(Show(definition), nullptr);
    EXPECT_TRUE(log().ContainsFragment("Unable to translate position to window space"));
    // The position is worked out before a bubble is made, so a failure here leaves nothing behind
    // in the pool.
    EXPECT_TRUE(manager->BubblePool().empty());
}

// The root gets one child with a view and one without; the test follows the child with the view to
// its new parent and checks that the root itself is gone.
TEST_F(InfoBubbleTest, LoadingHandsTheTopUIViewsToTheWindowLayer)
{
    manager->m_TopUIRoot = GameObject::Create("TopUIRoot")->transform();
    const auto view = GameObject::Create("Banner", manager->m_TopUIRoot);
    view->AddComponent<Engine::RectTransform>();
    view->AddComponent<BannerView>();
    GameObject::Create("Plain", manager->m_TopUIRoot);
    // Taken before loading, so that the object can still be asked whether it is alive after the
    // manager has removed it.
    const auto root = manager->m_TopUIRoot->gameObject();
    Load();
    Step();
    EXPECT_EQ(view->transform()->parent(), windows->TopUI());
    EXPECT_FALSE(Engine::IsAlive(root.get()));
}

TEST_F(InfoBubbleTest, AButtonShowsItsBubbleOnceAndForgetsItWhenHidden)
{
    Load();
    const auto button = target->gameObject()->AddComponent<InfoBubbleButton>();
    button->m_Definition = definition;
    int created = 0;
    // Counts the bubbles this button reports, which tells a repeated request that does nothing
    // apart from one that shows a bubble.
    button->BubbleCreated.AddListener([&created](const Ptr<AInfoBubbleController<>>&) { ++created; });
    manager->m_PreloadDefinitions.clear();

    button->TryShowBubble();
    const auto bubble = button->CurrentBubble();
    ASSERT_NE(bubble, nullptr);
    button->TryShowBubble(); // its own bubble is visible
    EXPECT_EQ(created, 1);
    EXPECT_EQ(manager->BubblePool().size(), 1u);

    button->TryHideBubble();
    EXPECT_FALSE(bubble->IsVisible());
    // The button drops its reference as soon as the bubble is hidden, which is what allows the
    // next TryShowBubble to go ahead.
    EXPECT_EQ(button->CurrentBubble(), nullptr);
    button->TryShowBubble();
    // The event counts shows and not new objects, so it is raised again even though the pool
    // already holds a free bubble.
    EXPECT_EQ(created, 2);
}

TEST_F(InfoBubbleTest, RuntimeDefinitionsTakeTheirBaseDefinitionsSettingsAndButtonsNeedBaseAndData)
{
    definition->m_HideAfterTime = true;
    definition->m_ShowDuration = 3.0f;
    // The data can be of any type; an int is enough to show that it is kept apart from the
    // settings, which come from the base definition.
    const RuntimeInfoBubbleDefinition<int> withBase(definition, 4);
    EXPECT_EQ(withBase.Template(), definition->m_Template);
    EXPECT_TRUE(withBase.HideAfterTime());
    EXPECT_EQ(withBase.ShowDuration(), 3.0f);
    EXPECT_EQ(withBase.Data(), 4);
    // Without a base definition the getters fall back to no template, no time-out and a duration
    // of 0, instead of the authored default of 2.
    const ARuntimeInfoBubbleDefinition<> withoutBase(nullptr);
    EXPECT_EQ(withoutBase.Template(), nullptr);
    EXPECT_FALSE(withoutBase.HideAfterTime());
    EXPECT_EQ(withoutBase.ShowDuration(), 0.0f);

    // Data is null at first in this button, unlike in UniversalInfoBubbleButton, which starts with
    // an empty set, so both halves have to be supplied here.
    const auto button = target->gameObject()->AddComponent<BaseInfoBubbleButton<Ptr<UniversalInfoBubbleData>>>();
    Ptr<IInfoBubbleDefinition> given;
    EXPECT_FALSE(button->TryGetBubbleDefinition(given));
    button->m_BaseDefinition = definition;
    EXPECT_FALSE(button->TryGetBubbleDefinition(given)); // no data yet
    button->Data = Engine::MakeObject<UniversalInfoBubbleData>();
    ASSERT_TRUE(button->TryGetBubbleDefinition(given));
    const auto runtime = std::dynamic_pointer_cast<RuntimeInfoBubbleDefinition<Ptr<UniversalInfoBubbleData>>>(given);
    ASSERT_NE(runtime, nullptr);
    // Compares pointers: the definition refers to the button's own data object and not to a copy.
    EXPECT_EQ(runtime->Data(), button->Data);
    EXPECT_EQ(runtime->BaseDefinition(), definition);
}

// An English table "Tips" for the texts of the framework's bubbles.
class LocalizedBubbleTest : public InfoBubbleTest
{
protected:
    // The base set-up has to run first, since Load needs the manager it creates. Tests on this
    // fixture therefore do not call Load themselves.
    void SetUp() override
    {
        InfoBubbleTest::SetUp();
        const auto english = Engine::MakeObject<Engine::Locale>("en");
        Engine::LocalizationService::AddLocale(english);
        auto table = Engine::MakeObject<Engine::StringTable>("Tips", "en");
        table->AddEntry({1, "Gold", "Gold"});
        // The names in braces are the parameter keys, so "amount" = 7 and "period" = hour give
        // "Earn 7 per hour".
        table->AddEntry({2, "Earn", "Earn {amount} per {period}"});
        Engine::LocalizationService::AddStringTable(table);
        Engine::LocalizationService::SetSelectedLocale(english);
        Load();
    }

    // Each text is a term "Table/Entry", such as "Tips/Gold"; an empty string makes a reference to
    // no entry, which is displayed as an empty text.
    static Ptr<SimpleInfoBubbleDefinition> Texts(Ptr<Engine::Prefab> bubbleTemplate, const std::string& title,
                                                 const std::string& description)
    {
        auto made = Engine::MakeObject<SimpleInfoBubbleDefinition>();
        made->m_Template = std::move(bubbleTemplate);
        made->m_Title = Engine::MakeObject<Vesk::Localization::LocalizedString>(title);
        made->m_Description = Engine::MakeObject<Vesk::Localization::LocalizedString>(description);
        return made;
    }

    // A bubble template whose title and description are localized labels.
    template <class TBubble>
    static Ptr<Engine::Prefab> TextBubble(Ptr<Engine::LocalizeStringEvent> TBubble::* title,
                                          Ptr<Engine::LocalizeStringEvent> TBubble::* description)
    {
        // The controllers name their label fields differently, so the caller passes pointers to
        // members and one filler can serve both types.
        return Engine::Prefab::FromFiller("TextBubble", [title, description](const Ptr<GameObject>& root) {
            const auto bubble = BubbleParts<TBubble>(root);
            (*bubble).*title = Label(root, "Title");
            (*bubble).*description = Label(root, "Description");
        });
    }

    static std::string Shown(const Ptr<Engine::LocalizeStringEvent>& localize)
    {
        return localize->GetComponent<Engine::Text>()->text();
    }
};

TEST_F(LocalizedBubbleTest, ASimpleBubbleShowsItsTextsAndEmptiesThemWhenHidden)
{
    const auto texts = Texts(
        TextBubble(&SimpleInfoBubbleController::m_TitleText, &SimpleInfoBubbleController::m_DescText), "Tips/Gold", "");
    const auto bubble = std::dynamic_pointer_cast<SimpleInfoBubbleController>(Show(texts));
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(Shown(bubble->m_TitleText), "Gold");
    EXPECT_EQ(Shown(bubble->m_DescText), ""); // an empty reference
    bubble->HideBubble();
    // The title is the label that proves the reset, because the description was already empty
    // while the bubble was visible.
    EXPECT_EQ(Shown(bubble->m_TitleText), "");
}

TEST_F(LocalizedBubbleTest, AUniversalBubbleFillsItsParametersWithoutTouchingTheSharedDefinition)
{
    const auto texts =
        Texts(TextBubble(&UniversalInfoBubbleController::m_Title, &UniversalInfoBubbleController::m_Description),
              "Tips/Gold", "Tips/Earn");
    const auto button = target->gameObject()->AddComponent<UniversalInfoBubbleButton>();
    button->m_BaseDefinition = texts;
    button->AddParameter("amount", "5");
    button->AddParameter("period", "hour");
    // Sets "amount" a second time; the later value replaces the 5, so the text shows 7.
    button->AddParameter("amount", "7");

    button->TryShowBubble();
    const auto bubble = std::dynamic_pointer_cast<UniversalInfoBubbleController>(button->CurrentBubble());
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(Shown(bubble->m_Title), "Gold");
    EXPECT_EQ(Shown(bubble->m_Description), "Earn 7 per hour");
    // The parameters went into the bubble's copy of the text, so the authored description still
    // has none.
    EXPECT_EQ(texts->m_Description->Count(), 0);

    bubble->HideBubble();
    button->RemoveParameter("period");
    button->AddParameter("period", "day");
    button->TryShowBubble();
    // Read through the earlier pointer, because the hidden bubble is reused for the second show.
    // "amount" was not touched in between and keeps its 7, while "period" has its new value.
    EXPECT_EQ(Shown(bubble->m_Description), "Earn 7 per day");
}

} // namespace InfoBubbleTests
