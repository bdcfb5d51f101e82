/*
 * Checks how a unit's animator moves between its states: blend first, then the state's clip, then
 * back to idle. Each test starts a state by name and follows the returned task, the current
 * state's name and which clips play as time is stepped. The clips are plain intervals, so the
 * outcome depends on durations alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/units/TweenUnitAnimator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/tasks/Task.h"
#include "platform/testing/EngineFixture.h"
#include "ui/tweens/TweenAnimationController.h"
#include "ui/tweens/segments/IntervalTweenSegment.h"

namespace Cogfront::TweenUnitAnimatorTests
{
namespace
{

using Vesk::Tweens::TweenAnimationController;

// An animator whose blend lasts 0.25 s and whose states "Attack", "Move" and "Idle" last 0.5 s each, played once.
class TweenUnitAnimatorTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        MakeAnimator();
    }

    // Separate from SetUp because one test needs a fresh animator for each way of ending a state.
    // The animator is assigned before the clips are made, since Clip parents them to it.
    void MakeAnimator()
    {
        animator = Engine::GameObject::Create("Unit")->AddComponent<TweenUnitAnimator>();
        animator->m_BlendAnimation = Clip(0.25f);
        for (const char* name : {"Attack", "Move", "Idle"})
            animator->m_AnimationStates.push_back({name, Clip(0.5f)});
    }

    Engine::Ptr<TweenAnimationController> Clip(float seconds) const
    {
        auto clip = Engine::GameObject::Create("Clip", animator ? animator->transform() : nullptr)
                        ->AddComponent<TweenAnimationController>();
        // Set after AddComponent has already enabled the clip, so it only affects later enabling;
        // the Kill below deals with the first start.
        clip->OnEnableAction = Vesk::Tweens::PlayAction::None;
        clip->Loops = 1;
        clip->Sequence = {Engine::MakeObject<Vesk::Tweens::IntervalTweenSegment>(seconds)};
        clip->Kill(false); // it started when it was enabled
        return clip;
    }
    // An unknown name gives false, the same as a state whose clip is stopped.
    bool Playing(const char* name) const
    {
        for (const auto& state : animator->m_AnimationStates)
            if (state.Name() == name)
                return state.AnimationController()->IsPlaying();
        return false;
    }

    Engine::Ptr<TweenUnitAnimator> animator;
};

TEST_F(TweenUnitAnimatorTest, AStatePlaysAfterTheBlendAndFallsBackToIdle)
{
    Engine::Task<> attack = animator->PlayAnimation(TweenUnitAnimator::Attack);
    EXPECT_EQ(animator->CurrentState(), "Attack");
    EXPECT_TRUE(animator->m_BlendAnimation->IsPlaying());
    EXPECT_FALSE(Playing("Attack"));
    // Past the blend of 0.25 s and 0.05 s into the attack. The next 0.5 s reach 0.8 s in total,
    // beyond the attack's end at 0.75 s.
    StepSeconds(0.3);
    EXPECT_TRUE(Playing("Attack"));
    EXPECT_FALSE(attack.IsCompleted());
    StepSeconds(0.5);
    EXPECT_TRUE(attack.IsCompletedSuccessfully());
    EXPECT_EQ(animator->CurrentState(), "Idle");

    // Idle while idle starts nothing, not even the blend.
    StepSeconds(1.0);
    // The return to idle had its own blend, long finished by now, so a blend seen playing after
    // the next call could only come from that call.
    EXPECT_FALSE(animator->m_BlendAnimation->IsPlaying());
    Engine::Task<> idle = animator->PlayAnimation(TweenUnitAnimator::Idle);
    EXPECT_TRUE(idle.IsCompletedSuccessfully());
    EXPECT_FALSE(animator->m_BlendAnimation->IsPlaying());
}

TEST_F(TweenUnitAnimatorTest, AStateWhoseAnimationAlreadyPlaysGoesStraightBackToIdle)
{
    // Without a blend the state is handled within the call, so the checks need no stepped time.
    animator->m_BlendAnimation = nullptr;
    // Index 0 is "Attack", the first name added by MakeAnimator.
    animator->m_AnimationStates[0].AnimationController()->Play();
    Engine::Task<> attack = animator->PlayAnimation(TweenUnitAnimator::Attack);
    EXPECT_TRUE(attack.IsCompletedSuccessfully());
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(Playing("Idle"));
    EXPECT_FALSE(Playing("Attack")) << "stopped when idle started";
}

TEST_F(TweenUnitAnimatorTest, ANewStateANameWithoutAStateOrTheObjectsEndEndTheRunningOneEarly)
{
    enum class End
    {
        OtherState,
        UnknownName,
        Destroyed
    };
    for (End end : {End::OtherState, End::UnknownName, End::Destroyed})
    {
        MakeAnimator();
        Engine::Task<> move = animator->PlayAnimation(TweenUnitAnimator::Move);
        // The blend is over and the move clip has about 0.45 s left, so an end seen below is an
        // early one.
        StepSeconds(0.3);
        ASSERT_TRUE(Playing("Move"));
        if (end == End::OtherState)
            animator->PlayAnimation(TweenUnitAnimator::Attack);
        else if (end == End::UnknownName)
            EXPECT_TRUE(animator->PlayAnimation("Dance").IsCompletedSuccessfully());
        else
            Engine::DestroyImmediate(animator->gameObject());
        // The clips of a destroyed animator are not asked.
        if (end != End::Destroyed)
        {
            EXPECT_FALSE(Playing("Move")) << static_cast<int>(end);
        }
        // The move's task is required to finish only after another frame, not within the call that
        // ended it.
        Step();
        EXPECT_TRUE(move.IsCompletedSuccessfully()) << static_cast<int>(end);
        if (end == End::UnknownName)
        {
            // Longer than blend and clip together, so a pending return to idle would have shown.
            // The name stays "Dance" although no state has it.
            StepSeconds(1.0);
            EXPECT_EQ(animator->CurrentState(), "Dance") << "a state ended early does not fall back to idle";
        }
    }
}

TEST_F(TweenUnitAnimatorTest, GeneratedStatesAreTheMissingNamesWithoutAnimation)
{
    animator->GenerateAllStates();
    std::vector<std::string> names;
    for (const auto& state : animator->m_AnimationStates)
        names.push_back(state.Name() + (state.AnimationController() ? "+" : ""));
    // A plus marks a state with a clip: the three existing ones keep their clips and places, and
    // the missing names are appended without one.
    EXPECT_EQ(names, (std::vector<std::string>{"Attack+", "Move+", "Idle+", "Death", "Win"}));
}

} // namespace
} // namespace Cogfront::TweenUnitAnimatorTests
