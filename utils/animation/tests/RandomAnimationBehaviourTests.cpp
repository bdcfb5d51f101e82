/*
 * Tests the behaviour through an animator that the fixture sets up with it. Most tests enter or
 * leave a state machine and then look at the parameter, the log or a counter of exit calls. A
 * sentinel value in the parameter shows whether anything was written. The last test instead loads
 * a behaviour from a JSON file and compares its fields.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"
#include "utils/animation/RandomAnimationBehaviour.h"
#include "utils/testing/AuthoredContent.h"

namespace RandomAnimationBehaviourTestSupport
{

using Engine::Animator;
using Vesk::Utils::RandomAnimationBehaviour;

// Lies outside the ranges picked from here, whose largest count is 7, so reading it back means
// that nothing was set.
constexpr int32_t Untouched = 99;

class RandomAnimationBehaviourTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        animator = Engine::GameObject::Create("Animated")->AddComponent<Animator>();
        behaviour = Engine::MakeObject<RandomAnimationBehaviour>();
        behaviour->SetParameterName("Variant");
        animator->AddBehaviour(behaviour);
        animator->SetInteger("Variant", Untouched);
    }

    Engine::Ptr<Animator> animator;
    Engine::Ptr<RandomAnimationBehaviour> behaviour;
};

TEST_F(RandomAnimationBehaviourTest, EnteringPicksAnAnimationFromTheGlobalGenerator)
{
    EXPECT_EQ(behaviour->AnimationsCount(), 3);
    EXPECT_EQ(behaviour->Values(), (std::vector<int32_t>{0, 1, 2}));
    for (int32_t count : {1, 3, 7})
    {
        // A count of 1 leaves 0 as the only valid pick, which would expose an inclusive upper
        // bound.
        behaviour->SetAnimationsCount(count);
        Engine::Random::InitState(2024);
        std::vector<int32_t> picked;
        for (int entry = 0; entry < 20; ++entry)
        {
            animator->EnterStateMachine(0);
            picked.push_back(animator->GetInteger("Variant"));
        }
        // Restarting from the same seed replays the sequence, so the picks must match draw for
        // draw. An extra draw per entry, or a pick from another generator, would break the match.
        Engine::Random::InitState(2024);
        for (int32_t value : picked)
        {
            EXPECT_EQ(value, Engine::Random::Range(0, count)) << count;
            EXPECT_TRUE(value >= 0 && value < count) << count << ": " << value;
        }
    }
}

TEST_F(RandomAnimationBehaviourTest, NothingToPickFromSetsNothing)
{
    for (int32_t count : {0, -2})
    {
        behaviour->SetAnimationsCount(count);
        animator->EnterStateMachine(0);
        EXPECT_EQ(animator->GetInteger("Variant"), Untouched) << count;
    }
    EXPECT_TRUE(log().Contains("[RandomAnimationBehaviour] AnimationsCount 0 leaves nothing to pick for 'Variant'"));
    EXPECT_TRUE(log().Contains("[RandomAnimationBehaviour] AnimationsCount -2 leaves nothing to pick for 'Variant'"));

    // With a valid count again, the empty name alone is what stops the pick.
    behaviour->SetAnimationsCount(3);
    behaviour->SetParameterName("");
    animator->EnterStateMachine(0);
    EXPECT_TRUE(log().Contains("[RandomAnimationBehaviour] No parameter name: no animation picked"));
}

TEST_F(RandomAnimationBehaviourTest, LeavingCallsTheExitActionWhenSet)
{
    // Leaving without an action must simply return; the count of 1 below comes from the second
    // exit.
    animator->ExitStateMachine(0); // none set
    int exits = 0;
    behaviour->SetOnStateExitEvent([&] { ++exits; });
    animator->ExitStateMachine(0);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(animator->GetInteger("Variant"), Untouched);
}

TEST_F(RandomAnimationBehaviourTest, ReadsItsAuthoredFields)
{
    Vesk::Utils::Testing::AuthoredContent content(dataFolder());
    content.Write("Idle.json", R"({"$type": "Vesk.Utils.RandomAnimationBehaviour",
        "ParameterName": "IdleVariant", "Values": [0, 1, 2, 3], "AnimationsCount": 4})");
    EXPECT_EQ(content.LoadAll(), 1);
    auto idle = content.Database().Get<RandomAnimationBehaviour>("Idle");
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->ParameterName(), "IdleVariant");
    // Holds only if reading the name also renewed the hash, since the constructor hashed an empty
    // name.
    EXPECT_EQ(idle->ParameterHash(), Animator::StringToHash("IdleVariant"));
    // Four values and a count of 4 differ from the defaults of three values and 3, so an unread
    // field would show.
    EXPECT_EQ(idle->Values(), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(idle->AnimationsCount(), 4);
}

} // namespace RandomAnimationBehaviourTestSupport
