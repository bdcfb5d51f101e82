/*
 * Follows the summary of a single event while listeners are added and one target is destroyed, so
 * each expectation builds on the steps before it.
 */
#include <gtest/gtest.h>

#include "platform/object/Object.h"
#include "platform/signals/SerializedEvent.h"
#include "utils/events/SerializedEventExtensions.h"

namespace SerializedEventExtensionsTestSupport
{

using Vesk::Utils::SerializedEventExtensions::GetSummary;

TEST(SerializedEventExtensionsTest, SummarisesEachEditorSetListener)
{
    Engine::SerializedEvent clicked;
    EXPECT_EQ(GetSummary(clicked), "");

    auto door = Engine::MakeObject<Engine::Object>("Door");
    clicked.AddPersistentListener(door, "Open");
    EXPECT_EQ(GetSummary(clicked), " Door: Open");

    auto lamp = Engine::MakeObject<Engine::Object>("Lamp");
    clicked.AddPersistentListener(lamp, "SwitchOn");
    // A listener without a target still gets its entry, with the method name kept.
    clicked.AddPersistentListener(nullptr, "Ring");
    EXPECT_EQ(GetSummary(clicked), " Door: Open,  Lamp: SwitchOn,  no target: Ring");

    // The test still holds the lamp, so being marked destroyed is enough to lose the name; the
    // entry keeps its place and method.
    lamp->MarkDestroyed();
    EXPECT_EQ(GetSummary(clicked), " Door: Open,  no target: SwitchOn,  no target: Ring");
}

} // namespace SerializedEventExtensionsTestSupport
