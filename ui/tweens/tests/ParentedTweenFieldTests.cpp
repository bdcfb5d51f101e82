/*
 * Plays a field whose content comes from its owner, and checks the order: what the parent's
 * content adds runs first, the additive sequences after it. Initialize has to come before Play,
 * since the content is built from the parent it sets.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"
#include "ui/testing/UiFixture.h"
#include "ui/tweens/AParentedTweenAnimationField.h"
#include "ui/tweens/actions/TransformTweenActions.h"
#include "ui/tweens/segments/ObjectTweenSegments.h"

namespace ParentedTweenFieldTests
{

using namespace Vesk::Tweens;
using Engine::GameObject;
using Engine::MakeObject;
using Engine::Ptr;

Ptr<TransformLocalMoveXTweenAction> MoveX(float endValue, float duration)
{
    auto action = MakeObject<TransformLocalMoveXTweenAction>();
    action->m_EndValue = endValue;
    action->SetDuration(duration);
    return action;
}

// The owner of the field: its content is a move of the owner's own transform.
class Door : public Engine::MonoBehaviour
{
public:
    float openX = 4.0f;
};

class DoorField final : public AParentedTweenAnimationField<Door>
{
protected:
    // Reads the parent while the sequence is being built, so `openX` counts as it stands at Play.
    // Without a parent it adds nothing.
    void PopulateSequenceDynamic(const Ptr<Engine::Sequence>& sequence) override
    {
        const auto door = Parent();
        if (door != nullptr)
            ObjectTweenSegment(door->transform(), MoveX(door->openX, 1.0f)).AddToSequence(sequence);
    }
};

using ParentedTweenFieldTest = Vesk::UI::Testing::UiFixture;

TEST_F(ParentedTweenFieldTest, TheParentsContentComesFirstThenTheAdditiveSequences)
{
    auto door = GameObject::Create("Door")->AddComponent<Door>();
    auto handle = GameObject::Create("Handle")->transform();
    DoorField field;
    field.Initialize(door);
    field.AdditiveSequences.emplace_back(
        TweenSequence::SegmentList{MakeObject<ObjectTweenSegment>(handle, MoveX(2.0f, 1.0f))});

    field.Play();
    // Half a second, so the door is midway and the handle must not have moved yet.
    Step(32);
    EXPECT_GT(door->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(handle->localPosition().x, 0.0f) << "the additive sequence waits for the parent's content";
    // 132 steps in all, past the 128 that two moves of one second need in a row.
    Step(100);
    EXPECT_EQ(door->transform()->localPosition().x, 4.0f);
    EXPECT_EQ(handle->localPosition().x, 2.0f);
    EXPECT_EQ(field.Parent(), door);
}

} // namespace ParentedTweenFieldTests
