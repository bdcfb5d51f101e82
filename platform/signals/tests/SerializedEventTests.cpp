/*
 * Checks that a SerializedEvent lists its persistent listeners by index and keeps an entry, with
 * its method name, even when the target is null or destroyed.
 */
#include <gtest/gtest.h>

#include "platform/object/Object.h"
#include "platform/signals/SerializedEvent.h"

namespace SerializedEventTestSupport
{

using namespace Engine;

TEST(SerializedEventTest, ListsItsEditorSetListenersAndForgetsDeadTargets)
{
    SerializedEvent clicked;
    auto door = MakeObject<Object>("Door");
    auto lamp = MakeObject<Object>("Lamp");
    clicked.AddPersistentListener(door, "Open");
    clicked.AddPersistentListener(lamp, "SwitchOn");
    clicked.AddPersistentListener(nullptr, "Orphan");
    lamp->MarkDestroyed();

    ASSERT_EQ(clicked.GetPersistentEventCount(), 3);
    EXPECT_EQ(clicked.GetPersistentTarget(0), door);
    EXPECT_EQ(clicked.GetPersistentTarget(1), nullptr); // destroyed
    EXPECT_EQ(clicked.GetPersistentTarget(2), nullptr);
    EXPECT_EQ(clicked.GetPersistentMethodName(1), "SwitchOn");
    // Three entries make 0 to 2 the valid indices, so -1 and 3 are the nearest ones outside; they
    // give null and an empty name.
    for (int outside : {-1, 3})
    {
        EXPECT_EQ(clicked.GetPersistentTarget(outside), nullptr) << outside;
        EXPECT_EQ(clicked.GetPersistentMethodName(outside), "") << outside;
    }
}

} // namespace SerializedEventTestSupport
