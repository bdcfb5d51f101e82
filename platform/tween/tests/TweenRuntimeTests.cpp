#include "platform/runtime/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/CanvasGroup.h"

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
    Step(32);
    EXPECT_NEAR(panel->transform()->localPosition().y, 50.0f, 1e-3f);
    EXPECT_EQ(group->alpha(), 0.0f);
    Step(32);
    EXPECT_EQ(panel->transform()->localPosition().y, 100.0f);
    EXPECT_FALSE(sequence->IsActive());
}
