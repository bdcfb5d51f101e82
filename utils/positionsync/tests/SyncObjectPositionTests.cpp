/*
 * Checks that a follower ends each frame at its target's world position, and stays put without a
 * target. The fixture places the target at (1, 2, 3) and links the follower to it before any frame
 * runs. Step drives Update and then LateUpdate, so a move made in Update is seen in the same
 * frame.
 */
#include <gtest/gtest.h>

#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "utils/positionsync/SyncObjectPosition.h"

namespace SyncObjectPositionTestSupport
{

using Engine::Vector3;
using Vesk::Utils::SyncObjectPosition;

/// Moves its object in Update and clears the change flag, as another reader of the flag would.
class MoverThatClearsTheFlag final : public Engine::MonoBehaviour
{
public:
    Vector3 next;

protected:
    void Update() override
    {
        transform()->SetPosition(next);
        // Clearing the flag before LateUpdate leaves the follower nothing but the position
        // comparison to notice the move by.
        transform()->SetHasChanged(false);
    }
};

class SyncObjectPositionTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        target = Engine::GameObject::Create("Target");
        target->transform()->SetPosition(Vector3(1.0f, 2.0f, 3.0f));
        follower = Engine::GameObject::Create("Follower");
        sync = follower->AddComponent<SyncObjectPosition>();
        sync->SetTargetTransform(target->transform());
    }

    Vector3 FollowerPosition() const { return follower->transform()->position(); }

    Engine::Ptr<Engine::GameObject> target;
    Engine::Ptr<Engine::GameObject> follower;
    Engine::Ptr<SyncObjectPosition> sync;
};

TEST_F(SyncObjectPositionTest, FollowsItsTargetAfterTheFramesUpdates)
{
    Step(1);
    EXPECT_TRUE(FollowerPosition().Equals(Vector3(1.0f, 2.0f, 3.0f)));

    auto parent = Engine::GameObject::Create("Parent");
    parent->transform()->SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    target->transform()->SetParent(parent->transform(), false); // moves the target in the world
    Step(1);
    // The local position (1, 2, 3) is kept under a parent at x = 10, so the world x becomes 11.
    EXPECT_TRUE(FollowerPosition().Equals(Vector3(11.0f, 2.0f, 3.0f)));

    target->transform()->SetPosition(Vector3(-4.0f, 0.0f, 0.0f));
    // No Step comes in between: the copy has to happen within the call.
    sync->SyncNow();
    EXPECT_TRUE(FollowerPosition().Equals(Vector3(-4.0f, 0.0f, 0.0f)));
}

TEST_F(SyncObjectPositionTest, AMoveIsFollowedWhenAnotherReaderClearedTheFlag)
{
    auto mover = target->AddComponent<MoverThatClearsTheFlag>();
    mover->next = Vector3(5.0f, 5.0f, 5.0f);
    Step(1);
    EXPECT_TRUE(FollowerPosition().Equals(Vector3(5.0f, 5.0f, 5.0f)));
    // The first frame would be followed anyway, as nothing had been synced yet. This second move,
    // from x = 5 to x = 6, is the one that depends on comparing with _lastSynced.
    mover->next = Vector3(6.0f, 5.0f, 5.0f);
    Step(1);
    EXPECT_TRUE(FollowerPosition().Equals(Vector3(6.0f, 5.0f, 5.0f)));
}

TEST_F(SyncObjectPositionTest, WithoutATargetNothingMoves)
{
    follower->transform()->SetPosition(Vector3(7.0f, 0.0f, 0.0f));
    // The target goes before the first frame, so its (1, 2, 3) was never copied and the follower
    // keeps x = 7.
    Engine::DestroyImmediate(target);
    Step(1);
    sync->SyncNow();
    EXPECT_TRUE(FollowerPosition().Equals(Vector3(7.0f, 0.0f, 0.0f)));
    sync->SetTargetTransform(nullptr);
    Step(1);
    EXPECT_TRUE(FollowerPosition().Equals(Vector3(7.0f, 0.0f, 0.0f)));
}

} // namespace SyncObjectPositionTestSupport
