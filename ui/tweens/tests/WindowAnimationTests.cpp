/*
 * Tests the awaitable open and close animations of a window and the fades of a loading overlay by
 * stepping time and reading the values their tweens write. Window tests move one panel between x 0
 * (closed) and 10 (opened); overlay tests fade a canvas group between alpha 0 and 1. Every segment
 * lasts half a second and the step counts depend on it: 16 steps stop midway, 33 reach the end.
 */
#include <memory>

#include <gtest/gtest.h>

#include "core/globalmanager/AGame.h"
#include "core/globalmanager/DefaultGame.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/testing/UiFixture.h"
#include "ui/tweens/actions/TransformTweenActions.h"
#include "ui/tweens/actions/UiTweenActions.h"
#include "ui/tweens/segments/ObjectTweenSegments.h"
#include "ui/tweens/window/ATweenLoadingOverlay.h"
#include "ui/tweens/window/WindowTweenAnimationController.h"

namespace WindowAnimationTests
{

using namespace Vesk::Tweens;
using Engine::GameObject;
using Engine::MakeObject;
using Engine::Ptr;
using Vesk::View::Window::Animation::Tweens::WindowTweenAnimationController;

Ptr<ITweenSegment> MoveX(const Ptr<Engine::Transform>& target, float endValue)
{
    auto action = MakeObject<TransformLocalMoveXTweenAction>();
    action->m_EndValue = endValue;
    action->SetDuration(0.5f);
    return MakeObject<ObjectTweenSegment>(target, action);
}

class WindowAnimationTest : public Vesk::UI::Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        window = GameObject::Create("Window")->AddComponent<WindowTweenAnimationController>();
        panel = GameObject::Create("Panel")->transform();
        window->OpenAnimation.Sequence.Segments() = {MoveX(panel, 10.0f)};
        window->CloseAnimation.Sequence.Segments() = {MoveX(panel, 0.0f)};
    }

    float X() const { return panel->localPosition().x; }

    Ptr<WindowTweenAnimationController> window;
    Ptr<Engine::Transform> panel;
};

TEST_F(WindowAnimationTest, AnimateOpenStartsFromTheClosedLookAndARepeatRestartsIt)
{
    // Starting at 10, the end value of the opening, makes the next check prove the reset: without
    // it the move would run from 10 to 10.
    panel->SetLocalPosition({10, 0, 0});
    Engine::Task<bool> first = window->AnimateOpen();
    EXPECT_EQ(X(), 0.0f); // closed at once, however it was left
    Step(16);
    EXPECT_TRUE(window->IsAnimating());
    EXPECT_GT(X(), 0.0f);

    Engine::Task<bool> second = window->AnimateOpen();
    // The second call goes through SetToClosedState, whose Kill(false) on the open animation ends
    // the first wait within the call; a kill also yields true.
    ASSERT_TRUE(first.IsCompleted()); // its sequence was killed
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(X(), 0.0f);
    Step(33);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(second.Result());
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FALSE(window->IsAnimating());
}

TEST_F(WindowAnimationTest, FinishAnimationEndsTheOpeningInTheOpenedLookWithTrue)
{
    window->OpenFramesDelay = 2;
    Engine::Task<bool> opening = window->AnimateOpen();
    Step(3);
    // Needed before finishing: FinishAnimation completes only an animation that plays, so during
    // the two-frame delay it would do nothing.
    ASSERT_TRUE(window->IsAnimating());

    window->FinishAnimation();

    ASSERT_TRUE(opening.IsCompleted());
    EXPECT_TRUE(opening.Result());
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(WindowAnimationTest, AnimateCloseEndsWithTrueInTheClosedLookAndRunsWhileTheGameIsPaused)
{
    window->SetToOpenedState();
    EXPECT_FLOAT_EQ(X(), 10.0f);
    Engine::Time::SetTimeScale(0.0f);
    Engine::Task<bool> closing = window->AnimateClose();
    Step(34);
    // Restored before the assertion, which returns from the test on failure and would otherwise
    // leave the time scale at 0.
    Engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(closing.IsCompleted());
    EXPECT_TRUE(closing.Result());
    EXPECT_FLOAT_EQ(X(), 0.0f);
}

// An overlay whose show and hide animations fade a canvas group in and out over half a second.
class FadeOverlay final : public Vesk::View::Utils::ATweenLoadingOverlay<FadeOverlay>
{
};

class LoadingOverlayTest : public Vesk::UI::Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        Vesk::Core::GlobalManager::AGame::ResetStaticState();
        Engine::TypeRegistry::Global().Register<FadeOverlay>("Tests.FadeOverlay").Base<Engine::MonoBehaviour>();
        game = GameObject::Create("Game")->AddComponent<Vesk::Core::GlobalManager::DefaultGame>();
        auto object = GameObject::Create("Overlay");
        // The object stays inactive until both animations have their segments, because Awake plays
        // the hide animation to its end. The group is added before the Fade calls, which hand it
        // to the segments.
        object->SetActive(false);
        group = object->AddComponent<Engine::CanvasGroup>();
        overlay = object->AddComponent<FadeOverlay>();
        overlay->ShowAnimation.Segments = {Fade(1.0f)};
        overlay->HideAnimation.Segments = {Fade(0.0f)};
        object->SetActive(true);
    }

    void TearDown() override
    {
        game.reset();
        UiFixture::TearDown();
        Vesk::Core::GlobalManager::AGame::ResetStaticState();
    }

    Ptr<ITweenSegment> Fade(float endValue)
    {
        auto action = MakeObject<CanvasGroupFadeTweenAction>();
        action->m_EndValue = endValue;
        action->SetDuration(0.5f);
        return MakeObject<ObjectTweenSegment>(group, action);
    }

    Ptr<Vesk::Core::GlobalManager::AGame> game;
    Ptr<Engine::CanvasGroup> group;
    Ptr<FadeOverlay> overlay;
};

TEST_F(LoadingOverlayTest, ItRegistersAndStartsHiddenWhateverItsAuthoredLook)
{
    EXPECT_EQ(Vesk::Core::GlobalManager::AGame::Service<FadeOverlay>(), overlay);
    // Awake has to force the hidden state: _currentState is already false, so without force the
    // hide animation would not play and the alpha would stay as authored.
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(overlay->IsVisible());
    EXPECT_FALSE(overlay->IsFading());
}

TEST_F(LoadingOverlayTest, ShowingTwiceReturnsAtOnceUnlessForced)
{
    Engine::Task<> showing = overlay->SetStateAsync(true);
    EXPECT_FALSE(showing.IsCompleted());
    EXPECT_TRUE(overlay->IsFading());

    // Same state and no force: the call starts nothing and leaves the running fade alone, so the
    // first task still ends with it.
    Engine::Task<> again = overlay->SetStateAsync(true);
    EXPECT_TRUE(again.IsCompleted());
    Step(33);
    EXPECT_TRUE(showing.IsCompleted());
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);

    Engine::Task<> forced = overlay->SetStateAsync(true, false, true);
    EXPECT_FALSE(forced.IsCompleted());
    // The forced fade goes from alpha 1 to 1, so only IsFading and the pending task show that it
    // restarted.
    EXPECT_TRUE(overlay->IsFading());
    Engine::Task<> fade = overlay->WaitForEndOfFade();
    Step(33);
    EXPECT_TRUE(forced.IsCompleted());
    EXPECT_TRUE(fade.IsCompleted());
}

TEST_F(LoadingOverlayTest, HidingImmediatelyDuringTheShowJumpsToHiddenAndAHidingOverlayIsStillVisible)
{
    overlay->SetCurrentState(true);
    Step(16);
    ASSERT_GT(group->alpha(), 0.0f);

    // The changed state kills the show where it stands, then plays the hide animation and jumps to
    // its end, so the alpha drops from midway to 0 within the call.
    overlay->SetCurrentStateImmediate(false);
    EXPECT_EQ(group->alpha(), 0.0f);
    EXPECT_FALSE(overlay->IsFading());

    overlay->SetCurrentStateImmediate(true);
    overlay->SetCurrentState(false);
    Step(8);
    // After 8 steps the requested state is false, but the running fade keeps IsVisible true. The
    // 30 steps that follow make 38, past the 33 that end a fade.
    EXPECT_TRUE(overlay->IsVisible());
    EXPECT_FALSE(overlay->CurrentState());
    Step(30);
    EXPECT_FALSE(overlay->IsVisible());
}

} // namespace WindowAnimationTests
