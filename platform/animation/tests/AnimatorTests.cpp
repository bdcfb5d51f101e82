/*
 * Drives an `Animator` through direct calls, with no controller given and no frame stepped, and
 * checks its parameters, triggers, recorded plays and calls to behaviours. The fixture makes a new
 * animator for each test. Where hook calls matter, the test owns a list of strings that its
 * `NotingBehaviour` objects append to, so one comparison covers both which hooks ran and in what
 * order.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"

namespace AnimatorTestSupport
{

using namespace Engine;

/// Notes each call it receives; throws on entering when told to.
class NotingBehaviour final : public StateMachineBehaviour
{
public:
    NotingBehaviour(std::vector<std::string>& notes, std::string name, bool throwsOnEnter = false)
        : _notes(notes), _name(std::move(name)), _throwsOnEnter(throwsOnEnter)
    {
    }
    void OnStateMachineEnter(Animator&, int32_t pathHash) override
    {
        // The note comes before the throw, so a failing behaviour still shows in the list.
        _notes.push_back(_name + " enter " + std::to_string(pathHash));
        if (_throwsOnEnter)
            throw InvalidOperationException("enter failed");
    }
    void OnStateMachineExit(Animator&, int32_t pathHash) override
    {
        _notes.push_back(_name + " exit " + std::to_string(pathHash));
    }
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int32_t layer) override
    {
        // Only "Idle" is told apart; "Run" is noted as "other".
        _notes.push_back(_name + " enters " + (state.IsName("Idle") ? "Idle" : "other") + " on " +
                         std::to_string(layer));
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int32_t) override
    {
        _notes.push_back(_name + " leaves " + (state.IsName("Idle") ? "Idle" : "other"));
    }

private:
    // Owned by the test and shared by its behaviours; it has to outlive every hook call.
    std::vector<std::string>& _notes;
    std::string _name;
    bool _throwsOnEnter;
};

class AnimatorTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        animator = GameObject::Create("Animated")->AddComponent<Animator>();
    }

    Ptr<Animator> animator;
};

TEST_F(AnimatorTest, NamesHashToStableIdsThatKeyTheParameters)
{
    EXPECT_EQ(Animator::StringToHash("Variant"), Animator::StringToHash(std::string("Variant")));
    EXPECT_NE(Animator::StringToHash("Variant"), Animator::StringToHash("variant"));
    // 2166136261 is above the largest `int32_t`, so the cast wraps it to 2166136261 - 4294967296 =
    // -2128831035.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int32_t>(2166136261u));

    EXPECT_EQ(animator->GetInteger("Variant"), 0);
    animator->SetInteger("Variant", 2);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Variant")), 2);

    EXPECT_FALSE(animator->GetBool("Shown"));
    animator->SetBool("Shown", true);
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("Shown")));
    // "Shown" was set as a bool only, so reading the same name as an integer still gives the unset
    // value 0.
    EXPECT_EQ(animator->GetInteger("Shown"), 0);
}

TEST_F(AnimatorTest, BehavioursHearTheStateMachineInOrderAndAFailureStopsNoOther)
{
    std::vector<std::string> notes;
    // The first behaviour throws on entering, so the notes of the second show that the animator
    // goes on after a failure. The null added between them is not kept, hence the count of 2.
    animator->AddBehaviour(MakeObject<NotingBehaviour>(notes, "first", true));
    animator->AddBehaviour(nullptr);
    animator->AddBehaviour(MakeObject<NotingBehaviour>(notes, "second"));
    EXPECT_EQ(animator->GetBehaviours().size(), 2u);

    animator->EnterStateMachine(7);
    animator->ExitStateMachine(7);
    EXPECT_EQ(notes, (std::vector<std::string>{"first enter 7", "second enter 7", "first exit 7", "second exit 7"}));
    EXPECT_EQ(log().Count(LogLevel::Exception, "InvalidOperationException: enter failed"), 1);
}

TEST_F(AnimatorTest, PlaysAreRecordedAndTellTheBehavioursWhichStateIsLeftAndEntered)
{
    std::vector<std::string> notes;
    animator->AddBehaviour(MakeObject<NotingBehaviour>(notes, "b"));
    EXPECT_EQ(animator->currentStateHash(), 0);

    animator->Play("Idle");
    animator->Play(Animator::StringToHash("Run"), 1, 0.5f);
    // Two plays give three notes: the first has nothing to leave, and the second leaves "Idle"
    // before it enters "Run", although it plays on another layer.
    EXPECT_EQ(notes, (std::vector<std::string>{"b enters Idle on 0", "b leaves Idle", "b enters other on 1"}));
    EXPECT_EQ(animator->currentStateHash(), Animator::StringToHash("Run"));
    ASSERT_EQ(animator->plays().size(), 2u);
    EXPECT_EQ(animator->plays()[0].stateNameHash, Animator::StringToHash("Idle"));
    EXPECT_EQ(animator->plays()[0].normalizedTime, 0.0f);
    EXPECT_EQ(animator->plays()[1].layer, 1);
    EXPECT_EQ(animator->plays()[1].normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, TriggersStaySetUntilResetAndEverySetIsRecorded)
{
    const int32_t flash = Animator::StringToHash("Flash");
    animator->SetTrigger("Flash");
    animator->SetTrigger(flash);
    animator->SetTrigger("Spent");
    EXPECT_TRUE(animator->IsTriggerSet(flash));
    animator->ResetTrigger("Flash");
    EXPECT_FALSE(animator->IsTriggerSet(flash));
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Spent")));
    // `triggersSet` is a history: "Flash" stands in it twice, though one reset cleared the
    // trigger.
    EXPECT_EQ(animator->triggersSet(), (std::vector<int32_t>{flash, flash, Animator::StringToHash("Spent")}));
}

} // namespace AnimatorTestSupport
