/*
 * Generates two impulses from one source, moving its object in between, and compares the recorded
 * position, velocity and time.
 */
#include "platform/camerashake/CameraImpulseSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"

using namespace Engine;

namespace
{
using CameraImpulseSourceTest = EngineFixture;
} // namespace

TEST_F(CameraImpulseSourceTest, RecordsEachImpulseWithWhereAndWhenItCameFrom)
{
    auto object = GameObject::Create("Base");
    object->transform()->SetPosition(Vector3(3.0f, 1.0f, 0.0f));
    auto source = object->AddComponent<CameraImpulseSource>();

    Step(4);
    source->GenerateImpulse();
    // Moved after the first impulse: its record must still say (3, 1, 0), so the position has to
    // be a copy taken when the impulse was generated.
    object->transform()->SetPosition(Vector3(-1.0f, 0.0f, 0.0f));
    source->GenerateImpulse(Vector3(0.5f, 0.0f, 0.0f));

    ASSERT_EQ(source->impulses().size(), 2u);
    EXPECT_EQ(source->impulses()[0].position, Vector3(3.0f, 1.0f, 0.0f));
    EXPECT_EQ(source->impulses()[0].velocity, source->DefaultVelocity());
    // Four frames were stepped before the impulse, hence four frame deltas.
    EXPECT_DOUBLE_EQ(source->impulses()[0].time, 4.0 * FrameDelta());
    EXPECT_EQ(source->impulses()[1].position, Vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(source->impulses()[1].velocity, Vector3(0.5f, 0.0f, 0.0f));
}
