/*
 * Checks which objects are told about hierarchy and size changes, and in what order. A listener on
 * each rectangle writes its notifications to one shared list; a test builds its tree, empties the
 * list, makes the change and compares what was heard. The last test leaves notifications aside and
 * checks how placing a rectangle from a parent's edge sets its anchors, size and position.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace HierarchyNotificationTestsHelpers
{

std::vector<std::string>& Heard()
{
    // The list outlives a single test, so SetUp has to empty it.
    static std::vector<std::string> heard;
    return heard;
}

// Writes each hierarchy notification its object gets as "<object>: <what>".
class Listener final : public MonoBehaviour
{
protected:
    void OnTransformParentChanged() override { Heard().push_back(Name() + ": parent"); }
    void OnTransformChildrenChanged() override { Heard().push_back(Name() + ": children"); }
    void OnRectTransformDimensionsChange() override { Heard().push_back(Name() + ": size"); }
};

class HierarchyNotificationTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        Heard().clear();
    }

    // Creates an object with a RectTransform and then a Listener. The Listener comes last, so it
    // misses notices sent while its own object is being set up, but a parent made earlier may
    // already hear some; tests therefore clear the list after building.
    Ptr<RectTransform> MakeRect(const std::string& name, const Ptr<Transform>& parent = nullptr)
    {
        auto rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rect->gameObject()->AddComponent<Listener>();
        return rect;
    }
};

} // namespace HierarchyNotificationTestsHelpers

using HierarchyNotificationTestsHelpers::Heard;
using HierarchyNotificationTestsHelpers::HierarchyNotificationTest;

TEST_F(HierarchyNotificationTest, ParentingTellsTheMovedTreeAndBothParents)
{
    auto left = MakeRect("Left");
    auto right = MakeRect("Right");
    auto item = MakeRect("Item", left);
    MakeRect("Inner", item);
    Heard().clear();

    item->SetParent(right);

    // The moved object is told before its descendants, then the old parent, then the new one.
    // Inner hears of the move although its direct parent is still Item.
    EXPECT_THAT(Heard(), ElementsAre("Item: parent", "Inner: parent", "Left: children", "Right: children"));
}

TEST_F(HierarchyNotificationTest, ReorderAndDestructionTellTheParent)
{
    auto panel = MakeRect("Panel");
    auto first = MakeRect("First", panel);
    MakeRect("Second", panel);
    Heard().clear();

    first->SetAsLastSibling();
    DestroyImmediate(first->gameObject());

    // One entry comes from the reorder and one from the destruction. First hears neither, since
    // its parent did not change.
    EXPECT_THAT(Heard(), ElementsAre("Panel: children", "Panel: children"));
}

TEST_F(HierarchyNotificationTest, ResizeTellsTheRectanglesThatChangedSize)
{
    auto panel = MakeRect("Panel");
    panel->SetSizeDelta({100, 100});
    auto stretched = MakeRect("Stretched", panel);
    // Anchors at 0 and 1 tie the size to the parent, and a size delta of 0 adds nothing, so the
    // width follows the panel from 100 to 200. Fixed keeps its 10 by 10 and stays silent.
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    stretched->SetSizeDelta({0, 0});
    MakeRect("Fixed", panel)->SetSizeDelta({10, 10});
    Heard().clear();

    panel->SetSizeDelta({200, 100});
    panel->SetPivot({0, 0}); // moves, does not resize

    EXPECT_THAT(Heard(), ElementsAre("Panel: size", "Stretched: size"));
}

TEST_F(HierarchyNotificationTest, InsetFromAnEdgeAnchorsAndSizesOnThatAxis)
{
    auto panel = MakeRect("Panel");
    panel->SetSizeDelta({100, 200}); // x -50..50, y -100..100
    auto child = MakeRect("Child", panel);
    child->SetSizeDelta({10, 10});

    // Each call sets one axis and must leave the other alone: Top sets y, Right sets x.
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 30);
    child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 5, 40);

    EXPECT_EQ(child->anchorMin(), Vector2(1, 1));
    EXPECT_EQ(child->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(child->sizeDelta(), Vector2(40, 30));
    // The upper edge lies at 100 - 20 = 80 and, with a height of 30, the lower one at 50.
    // Horizontally the right edge lies at 50 - 5 = 45 and the left one at 5.
    EXPECT_EQ(child->localPosition().y + child->rect().yMax(), 100 - 20);
    EXPECT_EQ(child->localPosition().x + child->rect().xMax(), 50 - 5);
}
