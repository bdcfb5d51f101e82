/*
 * Tests the multi-view master and its members by driving the master and running whole frames. The
 * fixture builds a panel with a master, AddMember hangs components below it, and the tests switch
 * states and look at the objects that result. Immediate changes are checked without a frame in
 * between, timed ones after their frames have run.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "ui/multiviews/ChangeMultiViewStateButton.h"
#include "ui/multiviews/MultiViewActivateComponent.h"
#include "ui/multiviews/MultiViewAnchoredPositionComponent.h"
#include "ui/multiviews/MultiViewPresetTweenComponent.h"
#include "ui/multiviews/MultiViewCanvasGroupAlphaComponent.h"
#include "ui/testing/UiFixture.h"
#include "view/views/ParentViewBehaviour.h"

namespace MultiViewTests
{

using namespace Vesk::UI::MultiViews;
using Engine::GameObject;
using Engine::Ptr;

// A definition made in code.
class ListedDefinition final : public MultiViewDefinition
{
public:
    // Fills the inherited list that the master walks on its first frame.
    explicit ListedDefinition(std::vector<Ptr<MultiViewStateID>> states) { m_Collection = std::move(states); }
};

// A panel (the parent view) with its master and three states; members are made below it.
class MultiViewTest : public Vesk::UI::Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The tween manager is reached statically, so it is emptied before and after each test to
        // keep tweens from running on into another.
        Engine::TweenManager::KillAll();
        panel = GameObject::Create("Panel");
        panel->AddComponent<Vesk::View::ParentViewBehaviour>();
        master = panel->AddComponent<MultiViewMasterController>();
        // Records each announcement in order, repeats included.
        master->ViewStateChangedSignal.AddListener([this](Ptr<MultiViewStateID> state) { changes.push_back(state); });
        // The master's first frame sets its (empty) default state.
        Step(1);
        // Drops the null state recorded in that frame, so a test sees only its own changes.
        changes.clear();
    }

    void TearDown() override
    {
        Engine::TweenManager::KillAll();
        UiFixture::TearDown();
    }

    // Makes an object below the panel with a T on it, wired to the fixture's master.
    template <class T> Ptr<T> AddMember(const std::string& name, std::vector<Ptr<MultiViewStateID>> states)
    {
        const auto member = GameObject::Create(name);
        member->transform()->SetParent(panel->transform(), false);
        // The component finds its group or rect with GetComponent, so that part goes on the same
        // object first.
        if constexpr (std::is_same_v<T, MultiViewCanvasGroupAlphaComponent>)
            member->AddComponent<Engine::CanvasGroup>();
        if constexpr (std::is_same_v<T, MultiViewAnchoredPositionComponent>)
            member->AddComponent<Engine::RectTransform>();
        auto component = member->AddComponent<T>();
        // A preset component keeps its states in its presets, so for it `states` goes unused.
        if constexpr (std::is_base_of_v<AMultiViewStateComponent, T>)
            component->SetViewStates(std::move(states));
        // Set last, so the list of states is in place before the component is tied to a master.
        component->SetMasterController(master);
        return component;
    }

    // Steps whole frames of 1/64 s.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 64.0f)); }

    // States are told apart by pointer, so three separate objects are enough and need no names.
    Ptr<MultiViewStateID> A = Engine::MakeObject<MultiViewStateID>();
    Ptr<MultiViewStateID> B = Engine::MakeObject<MultiViewStateID>();
    Ptr<MultiViewStateID> C = Engine::MakeObject<MultiViewStateID>();
    Ptr<GameObject> panel;
    Ptr<MultiViewMasterController> master;
    std::vector<Ptr<MultiViewStateID>> changes;
};

TEST_F(MultiViewTest, PreviousStateIsTheLastDifferentOneAndRepeatsAreStillAnnounced)
{
    master->SetState(A, false);
    master->SetState(B, false);
    master->SetState(B, false);
    EXPECT_EQ(changes, (std::vector<Ptr<MultiViewStateID>>{A, B, B}));
    // The repeated B left A as the previous state. Going back makes B the previous one in turn, so
    // the second call returns to B.
    master->SetPreviousState(false);
    EXPECT_EQ(master->CurrentState(), A);
    master->SetPreviousState(false);
    EXPECT_EQ(master->CurrentState(), B);
}

TEST_F(MultiViewTest, OnItsFirstFrameTheMasterWalksEveryStateImmediatelyThenSetsTheDefault)
{
    // A second master is needed because the fixture's has already had its first frame.
    const auto second = GameObject::Create("Second")->AddComponent<MultiViewMasterController>();
    std::vector<std::string> calls;
    second->SetViewStateSignal.AddListener([&](Ptr<MultiViewStateID> state, bool immediately) {
        // The mark stands for an immediate change: "A!" is A set with `immediately` true.
        calls.push_back((state == A ? "A" : state == B ? "B" : "C") + std::string(immediately ? "!" : ""));
    });
    second->SetDefinition(Engine::MakeObject<ListedDefinition>(std::vector<Ptr<MultiViewStateID>>{A, B, C}));
    second->SetDefaultState(B);
    second->SetIterateAllStatesOnInit(true);
    Step(1);
    // B appears twice, once from the walk and once as the default.
    EXPECT_EQ(calls, (std::vector<std::string>{"A!", "B!", "C!", "B!"}));
    EXPECT_EQ(second->CurrentState(), B);
}

TEST_F(MultiViewTest, AMemberIsVisibleExactlyInTheStatesItLists)
{
    const auto member = AddMember<MultiViewActivateComponent>("Member", {B, C});
    struct Case
    {
        Ptr<MultiViewStateID> state;
        bool visible;
    };
    // A comes first and last, so hiding is checked both at the outset and after the member has
    // been visible.
    for (const Case& expected : {Case{A, false}, Case{B, true}, Case{C, true}, Case{A, false}})
    {
        master->SetState(expected.state, true);
        EXPECT_EQ(member->VisibleState(), expected.visible);
        EXPECT_EQ(member->gameObject()->activeSelf(), expected.visible);
    }
}

TEST_F(MultiViewTest, AFadeIsInteractableFromTheStartOfFadingInUntilTheEndOfFadingOut)
{
    const auto member = AddMember<MultiViewCanvasGroupAlphaComponent>("Fading", {B});
    const auto group = member->GetComponent<Engine::CanvasGroup>();
    master->SetState(A, true);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable());

    master->SetState(B, false);
    // No frame has run since the change, so the alpha is still 0 while the flags are already on.
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_TRUE(group->interactable());
    EXPECT_TRUE(group->blocksRaycasts());
    // Repeating the state must not restart the fade, so the tween has to remain the same object.
    const auto fadeIn = member->Tween();
    master->SetState(B, false);
    EXPECT_EQ(member->Tween(), fadeIn);
    // This runs 64 frames, and the single step after it leaves room for a tween that ends right on
    // the boundary.
    Seconds(1.0f);
    Step(1);
    EXPECT_EQ(group->alpha(), 1.0f);

    master->SetState(A, false);
    Seconds(0.5f);
    // Halfway out the group still responds, since the fade-out timing defaults to OnFadeEnd.
    EXPECT_TRUE(group->interactable());
    Seconds(0.5f);
    Step(1);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
}

TEST_F(MultiViewTest, AHiddenActivateMemberStaysActiveForItsDelayUnlessShownAgain)
{
    const auto member = AddMember<MultiViewActivateComponent>("Delayed", {B});
    // At 64 frames a second the delay is 32 frames: the object is still active after 16, and gone
    // after 16 more and one extra.
    member->SetHideDelay(0.5f);
    master->SetState(B, true);

    master->SetState(A, false);
    Seconds(0.25f);
    EXPECT_TRUE(member->gameObject()->activeSelf());
    Seconds(0.25f);
    Step(1);
    EXPECT_FALSE(member->gameObject()->activeSelf());

    master->SetState(B, false);
    EXPECT_TRUE(member->gameObject()->activeSelf());
    // The member is shown again after 16 of the 32 frames. That cancels the wait, so the object is
    // still active a full second later.
    master->SetState(A, false);
    Seconds(0.25f);
    master->SetState(B, false);
    Seconds(1.0f);
    EXPECT_TRUE(member->gameObject()->activeSelf());
}

TEST_F(MultiViewTest, AButtonSwitchesItsMasterAndAnAnchoredMemberMovesToItsPlace)
{
    const auto member = AddMember<MultiViewAnchoredPositionComponent>("Sliding", {B});
    member->SetActivePosition({0.0f, 0.0f});
    member->SetDisabledPosition({400.0f, 0.0f});
    const auto rect = member->GetComponent<Engine::RectTransform>();
    master->SetState(A, true);
    // The immediate change has moved the rect within the call, before any frame.
    EXPECT_EQ(rect->anchoredPosition().x, 400.0f);

    const auto buttonObject = GameObject::Create("Tab");
    const auto button = buttonObject->AddComponent<Engine::Button>();
    const auto tab = buttonObject->AddComponent<ChangeMultiViewStateButton>();
    tab->SetMasterController(master);
    tab->SetTargetState(B);
    button->onClick().Dispatch();
    EXPECT_EQ(master->CurrentState(), B);
    // The button's change is not immediate by default, so the rect stays at 400 until frames run
    // and then slides to 0.
    EXPECT_EQ(rect->anchoredPosition().x, 400.0f);
    Seconds(1.0f);
    Step(1);
    EXPECT_EQ(rect->anchoredPosition().x, 0.0f);

    // Only the component is destroyed, and the button lives on. Its next click must no longer
    // reach the master, which therefore stays at A.
    Engine::DestroyImmediate(tab);
    master->SetState(A, true);
    button->onClick().Dispatch();
    EXPECT_EQ(master->CurrentState(), A);
}

TEST_F(MultiViewTest, APresetMemberPlaysTheFirstMatchingAnimationAndJumpsToItsEndWhenImmediate)
{
    const auto member = AddMember<MultiViewPresetTweenComponent>("Preset", {});
    member->Presets().resize(2);
    member->Presets()[0].m_ViewStates = {B};
    // B is in both lists, so it shows that the first match wins; only C gets as far as this
    // preset.
    member->Presets()[1].m_ViewStates = {B, C};
    auto& inB = *member->Presets()[0].m_TweenAnimation;
    auto& inC = *member->Presets()[1].m_TweenAnimation;
    auto& disabled = member->DisabledTweenAnimation();

    master->SetState(B, false);
    EXPECT_TRUE(inB.IsActive());
    // Kept to show that a repeated state leaves the running tween alone.
    const auto playing = inB.Tween();
    master->SetState(B, false);
    EXPECT_EQ(inB.Tween(), playing);

    master->SetState(C, false);
    EXPECT_FALSE(inB.IsActive());
    EXPECT_TRUE(inC.IsActive());
    // No preset lists A, so the disabled animation is chosen. It is played and killed to its end
    // within this call, which leaves it inactive and without a tween.
    master->SetState(A, true);
    EXPECT_FALSE(inC.IsActive());
    EXPECT_FALSE(disabled.IsActive());
    EXPECT_EQ(disabled.Tween(), nullptr);
}

} // namespace MultiViewTests
