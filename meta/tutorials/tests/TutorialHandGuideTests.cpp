/*
 * Drives the tutorial hand guide and the equip drag helper frame by frame over a small hand-built
 * scene and checks where they put their UI, when they show it and which tweens are left. World
 * positions go through the camera into canvas space, where the guide's moving transform is
 * compared with its computed origin and target. Timing rests on frames of 1/64 s, so each step
 * count is chosen to land inside a known phase of the cycle. Tweens are held in a global manager,
 * which the tests count and the teardown empties.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "meta/tutorials/EquipItemTutorialDragHelper.h"
#include "meta/tutorials/TutorialHandGuideController.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/tweens/TweenAnimationController.h"
#include "ui/tweens/segments/IntervalTweenSegment.h"

namespace Cogfront::TutorialHandGuideTests
{
namespace
{

using Entities::Tutorials::TutorialHandGuideController;

// A camera-space canvas over an orthographic main camera, the guide with its three images on it, and two world
// objects to drag between.
class TutorialHandGuideTest : public Engine::EngineFixture
{
protected:
    // Builds camera, canvas and guide in that order, since the canvas needs the camera and the
    // guide needs the canvas as its parent.
    void SetUp() override
    {
        EngineFixture::SetUp();
        const auto cameraObject = Engine::GameObject::Create("Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition(Engine::Vector3(0.0f, 0.0f, -10.0f));
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);

        canvasObject = Engine::GameObject::Create("Canvas");
        canvasObject->AddComponent<Engine::RectTransform>()->SetSizeDelta({1080.0f, 1920.0f});
        const auto canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);

        const auto guideObject = Engine::GameObject::Create("Guide", canvasObject->transform());
        // The guide stays inactive while it is put together, so that it is first activated with
        // all its images set.
        guideObject->SetActive(false);
        guideObject->AddComponent<Engine::RectTransform>();
        guide = guideObject->AddComponent<TutorialHandGuideController>();
        guide->SetImages(Image("Hand", guideObject), Image("Circle", guideObject), Image("Shadow", guideObject));
        guideObject->SetActive(true);

        origin = World("Origin", {-1.0f, -2.0f});
        target = World("Target", {2.0f, 3.0f});
    }
    void TearDown() override
    {
        // The tween manager is global, so running tweens are killed before the scene goes;
        // otherwise they could reach into the next test and its tween counts.
        Engine::TweenManager::KillAll();
        EngineFixture::TearDown();
    }

    static Engine::Ptr<Engine::Image> Image(const std::string& name, const Engine::Ptr<Engine::GameObject>& parent)
    {
        const auto object = Engine::GameObject::Create(name, parent->transform());
        object->AddComponent<Engine::RectTransform>();
        return object->AddComponent<Engine::Image>();
    }
    static Engine::Ptr<Engine::Transform> World(const std::string& name, Engine::Vector2 at)
    {
        const auto object = Engine::GameObject::Create(name);
        object->transform()->SetPosition(Engine::Vector3(at.x, at.y, 0.0f));
        return object->transform();
    }
    // Reads the guide's own transform, not that of the hand image, because the guide moves as a
    // whole. The cast relies on the RectTransform added in SetUp.
    Engine::Vector2 HandAt() const
    {
        return std::static_pointer_cast<Engine::RectTransform>(guide->transform())->anchoredPosition();
    }
    // True only if no image is disabled, so a false result may mean that just one is off. It would
    // also be true with no images at all, but SetUp adds three.
    bool ImagesEnabled() const
    {
        bool all = true;
        for (const auto& image : guide->gameObject()->GetComponentsInChildren<Engine::Image>())
            all = all && image->enabled();
        return all;
    }
    // Compares x and y separately with a tolerance of 0.01 and ignores the z of b.
    static bool Near(Engine::Vector2 a, Engine::Vector3 b)
    {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
    }

    Engine::Ptr<Engine::Camera> camera;
    Engine::Ptr<Engine::GameObject> canvasObject;
    Engine::Ptr<TutorialHandGuideController> guide;
    Engine::Ptr<Engine::Transform> origin;
    Engine::Ptr<Engine::Transform> target;
};

TEST_F(TutorialHandGuideTest, ACycleLastsTheSumOfItsPhasesDividedByTheSpeedMultiplier)
{
    struct Case
    {
        float multiplier;
        float cycle;
        // Frames of 1/64 s before the move has ended, and after it.
        int beforeMoveEnd;
        // At normal speed 84 frames are 1.3125 s and 92 are 1.4375 s, either side of 1.393 s. At
        // double speed 40 frames are 0.625 s and 47 are 0.734 s, either side of 0.6965 s.
        int afterMoveEnd;
    };
    // The move ends at 1.393 s (0.1 + 0.383 + 0.27 + 0.64), at 0.6965 s at double speed.
    for (const Case& test : {Case{1.0f, 2.893f, 84, 92}, Case{2.0f, 1.4465f, 40, 47}})
    {
        SCOPED_TRACE(test.multiplier);
        guide->SetSpeedMultiplier(test.multiplier);
        guide->InitializeDragGuide(origin, target);
        ASSERT_NE(guide->RunningSequence(), nullptr);
        EXPECT_NEAR(guide->RunningSequence()->Duration(false), test.cycle, 1e-4f);
        // Rules out a target at or near the canvas centre, which is also the fallback position, so
        // the comparisons below concern a real move.
        EXPECT_GT(guide->TargetPosition().magnitude(), 1.0f);
        Step(test.beforeMoveEnd);
        EXPECT_FALSE(Near(HandAt(), guide->TargetPosition()));
        // Steps only the difference, 8 frames in the first case and 7 in the second, as the frames
        // already run count too.
        Step(test.afterMoveEnd - test.beforeMoveEnd);
        EXPECT_TRUE(Near(HandAt(), guide->TargetPosition()));
        // Ends the guide so that the next case starts a new cycle with its own multiplier.
        guide->TerminateDragGuide();
    }
}

TEST_F(TutorialHandGuideTest, AnOriginMovedBetweenCyclesRestartsTheCycleThereWithOneSequenceRunning)
{
    guide->InitializeDragGuide(origin, target);
    // Held as a copy, so it keeps the old position when the guide recomputes its origin.
    const Engine::Vector3 first = guide->OriginPosition();
    // 100 frames are 1.5625 s: the move of the first cycle is over, but the cycle of 2.893 s still
    // runs when the origin is shifted.
    Step(100);
    origin->SetPosition(Engine::Vector3(1.0f, -3.0f, 0.0f));
    const int tweensBefore = Engine::TweenManager::ActiveTweenCount();
    // Into the next cycle, past its check (0.1 s) and its fade-in (0.383 s).
    Step(120);
    EXPECT_NE(guide->OriginPosition(), first);
    // 220 frames are 3.4375 s, 0.5445 s past the end of the first cycle. The next move starts no
    // earlier than 0.753 s into its cycle, so the hand must still rest at the new origin.
    EXPECT_TRUE(Near(HandAt(), guide->OriginPosition()));
    // An unchanged count shows that the restart replaced the old sequence and did not add a second
    // one beside it.
    EXPECT_EQ(Engine::TweenManager::ActiveTweenCount(), tweensBefore);
    ASSERT_NE(guide->RunningSequence(), nullptr);
    EXPECT_TRUE(guide->RunningSequence()->IsActive());
}

TEST_F(TutorialHandGuideTest, AUITargetOnACanvasWithoutCameraGoesToTheCentre)
{
    const auto overlay = Engine::GameObject::Create("Overlay");
    overlay->AddComponent<Engine::RectTransform>();
    overlay->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::ScreenSpaceOverlay);
    const auto button = Engine::GameObject::Create("Button", overlay->transform());
    const auto rect = button->AddComponent<Engine::RectTransform>();
    // The button sits off centre on purpose, so a zero result can only be the fallback and not its
    // own position.
    rect->SetAnchoredPosition({300.0f, 200.0f});
    guide->InitializeDragGuide(origin, rect);
    EXPECT_EQ(guide->TargetPosition(), Engine::Vector3::zero());
}

TEST_F(TutorialHandGuideTest, TerminatingHidesAtOnceAndTwiceIsHarmless)
{
    EXPECT_FALSE(ImagesEnabled());
    guide->InitializeDragGuide(origin, target);
    EXPECT_TRUE(ImagesEnabled());
    // 40 frames are 0.625 s, after the fade-in and before the move, so the guide is stopped in the
    // middle of a cycle.
    Step(40);
    guide->TerminateDragGuide();
    EXPECT_EQ(guide->RunningSequence(), nullptr);
    EXPECT_EQ(guide->CurrentOrigin(), nullptr);
    // Checks each image by itself, because ImagesEnabled already turns false when a single one is
    // off.
    for (const auto& image : guide->gameObject()->GetComponentsInChildren<Engine::Image>())
        EXPECT_FALSE(image->enabled()) << image->gameObject()->Name();
    guide->TerminateDragGuide();
    Step(10);
    EXPECT_EQ(Engine::TweenManager::ActiveTweenCount(), 0);
}

// Both the helper and the guide are children of the same canvas, so their local positions can be
// compared directly. The guide thus supplies the expected marker positions, without canvas
// coordinates being written into the test.
TEST_F(TutorialHandGuideTest, TheDragHelperMarksAWorldSubjectOverItselfAndStopsItsAnimationWhileThePointerIsHeld)
{
    const auto aidObject = Engine::GameObject::Create("DragAid", canvasObject->transform());
    aidObject->SetActive(false);
    aidObject->AddComponent<Engine::RectTransform>();
    const auto aid = aidObject->AddComponent<Entities::Tutorials::EquipItemTutorialDragHelper>();
    const auto marker = [&aidObject](const char* name) {
        return Engine::GameObject::Create(name, aidObject->transform())->AddComponent<Engine::RectTransform>();
    };
    const auto end = marker("End");
    const auto start = marker("Start");
    const auto indicator = marker("Indicator");
    aid->SetMarkers(end, start, indicator);
    const auto animation = Engine::GameObject::Create("Show", aidObject->transform())
                               ->AddComponent<Vesk::Tweens::TweenAnimationController>();
    // Nothing plays on enable, so an animation found playing below was started by the helper.
    animation->OnEnableAction = Vesk::Tweens::PlayAction::None;
    animation->Loops = -1;
    animation->Sequence = {Engine::MakeObject<Vesk::Tweens::IntervalTweenSegment>(0.5f)};
    aid->SetShowDragAnimationController(animation);
    aidObject->SetActive(true);

    aid->AssignDragSubject(origin->gameObject(), target->gameObject());
    // The hand guide on the same canvas places the same two objects independently.
    guide->InitializeDragGuide(origin, target);
    EXPECT_TRUE(Near(Engine::Vector2(start->localPosition().x, start->localPosition().y), guide->OriginPosition()));
    EXPECT_EQ(indicator->localPosition(), start->localPosition());
    EXPECT_TRUE(Near(Engine::Vector2(end->localPosition().x, end->localPosition().y), guide->TargetPosition()));
    // Makes sure that start and target lie apart; otherwise swapped markers would pass the checks
    // above.
    EXPECT_FALSE(Near(Engine::Vector2(start->localPosition().x, start->localPosition().y), guide->TargetPosition()));
    EXPECT_TRUE(animation->IsPlaying());

    Engine::Input::SimulateMouseButton(0, true);
    // The helper reacts to the pointer during a frame, so both the press and the release need a
    // step before the animation is checked.
    Step();
    EXPECT_FALSE(animation->IsPlaying());
    Engine::Input::SimulateMouseButton(0, false);
    Step();
    EXPECT_TRUE(animation->IsPlaying());
    // No drag manager: nothing is dragged over a target.
    EXPECT_FALSE(aid->IsDragOverTarget(Engine::PointerEventData()));
}

} // namespace
} // namespace Cogfront::TutorialHandGuideTests
