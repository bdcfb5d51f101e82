/*
 * Plays tweens through the engine's own frame loop and checks what objects, the time scale and
 * coroutines see of them. A tween is made first, Step(n) then advances n frames of 1/64 s, and the
 * values are read after that, so the expected numbers follow from frames / 64. The update timing
 * decides where in a frame a tween moves, which scripts reading in LateUpdate make visible.
 */
#include "platform/runtime/Time.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"

#include <string>
#include <vector>

using namespace Engine;

namespace
{
// Tweens driven by the frame loop's Tweens phase (the fixture attaches them), at 64 frames a second.
class TweenRuntimeTest : public EngineFixture
{
};
} // namespace

TEST_F(TweenRuntimeTest, TweenReachesItsTargetOnScaledTimeAndHoldsAtTimeScaleZero)
{
    float value = 0.0f;
    auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    tween->SetEase(Ease::Linear);
    EXPECT_EQ(value, 0.0f); // nothing happens inside the call

    Step(16);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    Time::SetTimeScale(0.0f);
    Step(64);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    EXPECT_TRUE(tween->IsActive());

    Time::SetTimeScale(2.0f);
    // 24 frames are 0.375 s, doubled by the time scale to 0.75 s; with the 0.25 s played before
    // the hold that makes up the whole duration of 1 s.
    Step(24);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(tween->IsComplete());
}

TEST_F(TweenRuntimeTest, FadeOfACanvasGroupStopsWhenTheGroupIsDestroyed)
{
    auto group = GameObject::Create("Panel")->AddComponent<CanvasGroup>();
    auto fade = Tweens::DOFade(group, 0.0f, 0.5f);
    fade->SetEase(Ease::Linear);
    Step(16);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-5f);
    EXPECT_EQ(TweenManager::TweensOf(group.get()).size(), 1u);

    // `group` keeps the component readable after its object is destroyed, so the last check can
    // show that the fade stayed at 0.5 in the frame that followed.
    DestroyImmediate(group->gameObject());
    Step(1);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-5f);
}

TEST_F(TweenRuntimeTest, LocalMoveSequenceWithFadeAtHalfTheDuration)
{
    auto panel = GameObject::Create("Panel");
    auto group = panel->AddComponent<CanvasGroup>();
    auto sequence = Tweens::NewSequence();
    auto move = Tweens::DOLocalMove(panel->transform(), Vector3(0.0f, 100.0f, 0.0f), 1.0f);
    move->SetEase(Ease::Linear);
    auto fade = Tweens::DOFade(group, 0.0f, 0.5f);
    fade->SetEase(Ease::Linear);
    sequence->Insert(0.0f, move).Insert(0.0f, fade);
    // Both tweens start at 0 in the sequence: after 32 frames (0.5 s) the move is halfway at y =
    // 50, while the shorter fade has already ended.
    Step(32);
    EXPECT_NEAR(panel->transform()->localPosition().y, 50.0f, 1e-3f);
    EXPECT_EQ(group->alpha(), 0.0f);
    Step(32);
    EXPECT_EQ(panel->transform()->localPosition().y, 100.0f);
    EXPECT_FALSE(sequence->IsActive());
}

namespace TweenRuntimeTestSupport
{
// Notes, in its late update, the value a tween drives.
class LateReader : public MonoBehaviour
{
public:
    void LateUpdate() override { seen.push_back(*value); }
    const float* value = nullptr;
    std::vector<float> seen;
};

Task<> AwaitThenNote(Ptr<Tween> tween, std::vector<std::string>* notes)
{
    // WaitForEnd finishes for a kill as well as for a completion, so IsComplete has to tell the
    // two apart. The routine holds its own Ptr to the tween, but `notes` is a bare pointer and
    // must outlive the routine.
    Task<> end = tween->WaitForEnd();
    co_await end;
    notes->push_back(tween->IsComplete() ? "completed" : "killed");
}
} // namespace TweenRuntimeTestSupport

using namespace TweenRuntimeTestSupport;

TEST_F(TweenRuntimeTest, LateTweensMoveAfterTheLateUpdatesAndFixedOnesPerFixedStep)
{
    float normal = 0.0f;
    float late = 0.0f;
    float fixed = 0.0f;
    Tweens::To([&] { return normal; }, [&](float v) { normal = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    Tweens::To([&] { return late; }, [&](float v) { late = v; }, 1.0f, 1.0f)
        ->SetUpdate(UpdateTiming::Late)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return fixed; }, [&](float v) { fixed = v; }, 1.0f, 1.0f)
        ->SetUpdate(UpdateTiming::Fixed)
        .SetEase(Ease::Linear);
    auto reader = GameObject::Create("Reader")->AddComponent<LateReader>();
    reader->value = &late;
    auto normalReader = GameObject::Create("Other")->AddComponent<LateReader>();
    normalReader->value = &normal;
    // A late tween moves after LateUpdate, so in frame 2 its reader still sees the 1/64 of frame
    // 1; a normal tween has already moved when it is read.
    Step(2);
    EXPECT_EQ(reader->seen, (std::vector<float>{0.0f, 1.0f / 64.0f})); // a frame behind
    EXPECT_EQ(normalReader->seen, (std::vector<float>{1.0f / 64.0f, 2.0f / 64.0f}));
    Step(30); // half a second: 25 fixed steps of 0.02 s
    EXPECT_NEAR(fixed, 0.5f, 1e-5f);
    EXPECT_NEAR(late, 0.5f, 1e-5f);
}

TEST_F(TweenRuntimeTest, IndependentTweensRunWhileTheGameIsPaused)
{
    float value = 0.0f;
    auto tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.5f);
    tween->SetUpdate(UpdateTiming::Normal, true).SetEase(Ease::Linear);
    Time::SetTimeScale(0.0f);
    // 32 frames are 0.5 s of unscaled time, the whole duration.
    Step(32);
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenRuntimeTest, AwaitedTweensResumeTheirRoutinesWhetherCompletedOrKilled)
{
    std::vector<std::string> notes;
    float value = 0.0f;
    auto finishing = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.25f);
    auto killed = Tweens::DOLocalMove(GameObject::Create("Moved")->transform(), Vector3::one(), 5.0f);
    Task<> first = AwaitThenNote(finishing, &notes);
    Task<> second = AwaitThenNote(killed, &notes);
    // 8 frames are half of the finishing tween's 0.25 s, so the kill is noted first. Kill resumes
    // the waiting routine itself: `second` is done without another frame.
    Step(8);
    TweenManager::Kill(killed->Target().get());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    Step(8);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(notes, (std::vector<std::string>{"killed", "completed"}));
}
