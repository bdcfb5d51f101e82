/*
 * Exercises the point list of a fresh line: its two default points, writes by index, a refused
 * write and resizing.
 */
#include "platform/render/StrokeRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/EngineFixture.h"

using namespace Engine;

namespace
{
using LineRendererTest = EngineFixture;
} // namespace

TEST_F(LineRendererTest, PointsAreSetByIndexAndOutOfRangeOnesAreRefused)
{
    auto line = GameObject::Create("Beam")->AddComponent<LineRenderer>();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), Vector3(0.0f, 0.0f, 1.0f));

    line->SetPosition(0, Vector3(1.0f, 5.0f, 0.0f));
    line->SetPosition(1, Vector3(1.0f, -1.0f, 0.0f));
    // Index 2 is one past the last of two points, so the write is dropped and logged with the
    // object's name and valid range.
    line->SetPosition(2, Vector3(9.0f, 9.0f, 9.0f));
    EXPECT_EQ(line->GetPosition(0), Vector3(1.0f, 5.0f, 0.0f));
    EXPECT_EQ(line->GetPosition(1), Vector3(1.0f, -1.0f, 0.0f));
    EXPECT_EQ(log().Count(LogLevel::Error, "[LineRenderer] 'Beam': point 2 is outside 0 to 1."), 1);

    line->SetPositionCount(3);
    EXPECT_EQ(line->GetPosition(2), Vector3::zero());
    // A negative count becomes 0, which empties the line.
    line->SetPositionCount(-4);
    EXPECT_EQ(line->positionCount(), 0);
}
