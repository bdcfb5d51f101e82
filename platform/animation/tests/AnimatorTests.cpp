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
        _notes.push_back(_name + " enter " + std::to_string(pathHash));
        if (_throwsOnEnter)
            throw InvalidOperationException("enter failed");
    }
    void OnStateMachineExit(Animator&, int32_t pathHash) override
    {
        _notes.push_back(_name + " exit " + std::to_string(pathHash));
    }

private:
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
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int32_t>(2166136261u));

    EXPECT_EQ(animator->GetInteger("Variant"), 0);
    animator->SetInteger("Variant", 2);
    EXPECT_EQ(animator->GetInteger(Animator::StringToHash("Variant")), 2);
}

TEST_F(AnimatorTest, BehavioursHearTheStateMachineInOrderAndAFailureStopsNoOther)
{
    std::vector<std::string> notes;
    animator->AddBehaviour(MakeObject<NotingBehaviour>(notes, "first", true));
    animator->AddBehaviour(nullptr);
    animator->AddBehaviour(MakeObject<NotingBehaviour>(notes, "second"));
    EXPECT_EQ(animator->GetBehaviours().size(), 2u);

    animator->EnterStateMachine(7);
    animator->ExitStateMachine(7);
    EXPECT_EQ(notes, (std::vector<std::string>{"first enter 7", "second enter 7", "first exit 7", "second exit 7"}));
    EXPECT_EQ(log().Count(LogLevel::Exception, "InvalidOperationException: enter failed"), 1);
}

} // namespace AnimatorTestSupport
