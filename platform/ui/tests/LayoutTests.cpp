/*
 * Checks where layout groups, fitters and layout elements put rectangles and how large they make
 * them. A typical test builds a panel with children, forces a rebuild at once or lets Step(1) run
 * the one that was marked, and compares rectangles in the parent's space. The Recording classes
 * write to one shared list, so calls on different objects can be put in a single order. Rectangles
 * from MakeRect are centred on their pivot and y grows upwards, so a panel 100 wide spans x
 * -50..50 and its first row lies at the largest y.
 */
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/MathPrinting.h"
#include "platform/ui/CanvasUpdateRegistry.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/ContentSizeFitter.h"
#include "platform/ui/layout/FlowLayoutGroup.h"
#include "platform/ui/layout/HorizontalLayoutGroup.h"
#include "platform/ui/layout/LayoutElement.h"
#include "platform/ui/layout/LayoutGroup.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/LayoutUtility.h"
#include "platform/ui/layout/VerticalLayoutGroup.h"

#include <gmock/gmock.h>

using namespace Engine;

namespace LayoutTestsHelpers
{

// One list for all recorders, created at the first call. It lives until the program ends and
// carries its entries along, so a test has to clear it before the calls it wants to check.
std::vector<std::string>& Passes()
{
    static std::vector<std::string> passes;
    return passes;
}

// A custom group: records its passes and puts every child 5 in from the left.
class RecordingGroup final : public LayoutGroup
{
public:
    void CalculateLayoutInputHorizontal() override
    {
        LayoutGroup::CalculateLayoutInputHorizontal();
        Passes().push_back("group input x");
    }
    void CalculateLayoutInputVertical() override { Passes().push_back("group input y"); }
    void SetLayoutHorizontal() override
    {
        // Axis 0 is x, and 5 is the distance from the panel's left edge. In a panel 100 wide the
        // child's left edge lands at -50 + 5 = -45.
        Passes().push_back("group set x");
        for (const Ptr<RectTransform>& child : rectChildren())
            SetChildAlongAxis(*child, 0, 5);
    }
    void SetLayoutVertical() override { Passes().push_back("group set y"); }
};

// Sizes nothing; records when it is asked to.
class RecordingFitter final : public UIBehaviour, public ILayoutSelfController
{
public:
    // The test puts this on the same object as the group, so its entries show when a self-sizing
    // controller runs compared with the group beside it.
    void SetLayoutHorizontal() override { Passes().push_back("fitter x"); }
    void SetLayoutVertical() override { Passes().push_back("fitter y"); }
};

// A child's layout element that records when its sizes are asked for.
class RecordingElement final : public UIBehaviour, public ILayoutElement
{
public:
    void CalculateLayoutInputHorizontal() override { Passes().push_back("child input x"); }
    void CalculateLayoutInputVertical() override { Passes().push_back("child input y"); }
    // A negative size means that this element gives none, so the recorder can be asked in the
    // passes without changing the layout.
    float minWidth() const override { return -1; }
    float preferredWidth() const override { return -1; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return -1; }
    float preferredHeight() const override { return -1; }
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 1; }
};

class LayoutTest : public EngineFixture
{
protected:
    // A rectangle of `size` under `parent` (a root at the origin when null).
    Ptr<RectTransform> MakeRect(const std::string& name, const Ptr<RectTransform>& parent, Vector2 size)
    {
        auto rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }

    // The child's rectangle in its parent's space.
    static Rect InParent(const RectTransform& child)
    {
        // rect() is measured from the rectangle's own pivot, so adding the local position moves it
        // into the parent's space. For a 40 x 30 child at (-20, 65), the own corner (-20, -15)
        // becomes (-40, 50). Rotation and scale are not taken into account, so this holds for
        // unturned, unscaled children.
        Rect own = child.rect();
        Vector3 at = child.localPosition();
        return Rect(at.x + own.xMin(), at.y + own.yMin(), own.width(), own.height());
    }
};

} // namespace LayoutTestsHelpers

using namespace LayoutTestsHelpers;

TEST_F(LayoutTest, VerticalGroupPlacesChildrenByPaddingAndSpacing)
{
    auto panel = MakeRect("Panel", nullptr, {100, 200}); // spans x -50..50, y -100..100
    auto group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left 10, right 10, top 20, bottom 5: the first child starts 20 below the top,
    // and the 5 closes the sum of the heights.
    group->SetPadding(RectOffset(10, 10, 20, 5));
    group->SetSpacing(4);
    // The order of creation is the order of the children, and the group places them from top to
    // bottom in it.
    auto first = MakeRect("First", panel, {40, 30});
    auto second = MakeRect("Second", panel, {50, 40});
    auto third = MakeRect("Third", panel, {60, 50});

    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);

    // Tops at 100 - 20, then 30 + 4 and 40 + 4 lower; all 10 in from the left edge.
    EXPECT_EQ(InParent(*first), Rect(-40, 50, 40, 30));
    // Worked down from 80: First ends at 50, Second runs from 46 to 6, and Third from 2 to -48.
    EXPECT_EQ(InParent(*second), Rect(-40, 6, 50, 40));
    EXPECT_EQ(InParent(*third), Rect(-40, -48, 60, 50));
    EXPECT_EQ(group->minHeight(), 20 + 30 + 4 + 40 + 4 + 50 + 5);
    // Across the direction of the group the sizes are not added up: the widest child, 60, counts,
    // with the padding on both sides.
    EXPECT_EQ(group->preferredWidth(), 10 + 60 + 10);
}

TEST_F(LayoutTest, CustomGroupRunsItsPassesInTheLayoutOrder)
{
    auto panel = MakeRect("Panel", nullptr, {100, 100});
    panel->gameObject()->AddComponent<RecordingGroup>();
    panel->gameObject()->AddComponent<RecordingFitter>();
    auto child = MakeRect("Child", panel, {10, 10});
    child->gameObject()->AddComponent<RecordingElement>();
    // Building the scene may already have left entries, so the list is emptied just before the
    // rebuild under check.
    Passes().clear();

    // The x axis is finished before y is begun, so a height can depend on a width that is already
    // set. The child has no layout controller and therefore shows up in the input passes alone.
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);

    // Sizes children first, controllers parents first and the object's self-sizing controller before its group.
    EXPECT_THAT(Passes(), testing::ElementsAre("child input x", "group input x", "fitter x", "group set x",
                                               "child input y", "group input y", "fitter y", "group set y"));
    EXPECT_EQ(InParent(*child).xMin(), -45.0f);
}

TEST_F(LayoutTest, HorizontalGroupAlignsReversesAndSharesFlexibleRoom)
{
    struct Case
    {
        const char* name;
        TextAnchor alignment;
        bool reverse;
        bool control;
        Rect first;
        Rect second;
    };
    // Panel 200 x 50 (x -100..100, y -25..25); children 30 x 10 and 50 x 20, spacing 10, no padding.
    const Case cases[] = {
        {"upper left", TextAnchor::UpperLeft, false, false, Rect(-100, 15, 30, 10), Rect(-60, 5, 50, 20)},
        {"middle center", TextAnchor::MiddleCenter, false, false, Rect(-45, -5, 30, 10), Rect(-5, -10, 50, 20)},
        {"lower right reversed", TextAnchor::LowerRight, true, false, Rect(70, -25, 30, 10), Rect(10, -25, 50, 20)},
        // Controlled: the flexible child takes all the width left; both fill the height.
        {"controlled", TextAnchor::UpperLeft, false, true, Rect(-100, -25, 30, 50), Rect(-60, -25, 160, 50)},
    };
    // The children and their spacing need 30 + 10 + 50 = 90 of the 200. Centred, they start at
    // -100 + 110 / 2 = -45. Aligned right, they start at 100 - 90 = 10, where the reversed order
    // puts the second child, and the first follows at 10 + 50 + 10 = 70.
    for (const Case& c : cases)
    {
        auto panel = MakeRect("Panel", nullptr, {200, 50});
        auto group = panel->gameObject()->AddComponent<HorizontalLayoutGroup>();
        group->SetSpacing(10);
        group->SetChildAlignment(c.alignment);
        group->SetReverseArrangement(c.reverse);
        // With control off the children keep their own sizes, whatever the layout elements below
        // say; with control on, the elements decide. That lets one setup serve all the cases.
        group->SetChildControlWidth(c.control);
        group->SetChildControlHeight(c.control);
        auto first = MakeRect("First", panel, {30, 10});
        auto second = MakeRect("Second", panel, {50, 20});
        auto firstElement = first->gameObject()->AddComponent<LayoutElement>();
        firstElement->SetPreferredWidth(30);
        auto secondElement = second->gameObject()->AddComponent<LayoutElement>();
        secondElement->SetMinWidth(50);
        // Flexible width is a share of what is left over. The first child has none and stays at
        // 30, so the second gets 200 - 30 - 10 = 160, well above its minimum of 50.
        secondElement->SetFlexibleWidth(1);
        secondElement->SetFlexibleHeight(1);
        firstElement->SetFlexibleHeight(1);

        LayoutRebuilder::ForceRebuildLayoutImmediate(panel);

        EXPECT_EQ(InParent(*first), c.first) << c.name;
        EXPECT_EQ(InParent(*second), c.second) << c.name;
    }
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenTakeNoPlace)
{
    auto panel = MakeRect("Panel", nullptr, {100, 100});
    panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    auto ignored = MakeRect("Ignored", panel, {10, 10});
    ignored->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    // The group would not choose (7, 7) itself, so finding it unchanged shows that this child was
    // left alone.
    ignored->SetAnchoredPosition({7, 7});
    auto hidden = MakeRect("Hidden", panel, {10, 10});
    hidden->gameObject()->SetActive(false);
    auto shown = MakeRect("Shown", panel, {10, 10});

    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);

    // The top of Shown is the panel's top, 50. Had one of the children before it taken a place,
    // its lower edge would be at 30 instead of 40, and with both at 20.
    EXPECT_EQ(InParent(*shown), Rect(-50, 40, 10, 10));
    EXPECT_EQ(ignored->anchoredPosition(), Vector2(7, 7));
}

TEST_F(LayoutTest, FlowGroupWrapsToNewRows)
{
    auto panel = MakeRect("Panel", nullptr, {100, 10}); // x -50..50, top at 5
    auto flow = panel->gameObject()->AddComponent<FlowLayoutGroup>();
    flow->SetSpacingX(10);
    flow->SetSpacingY(5);
    auto fitter = panel->gameObject()->AddComponent<ContentSizeFitter>();
    // The fitter makes the panel as high as its rows need, so the starting height of 10 does not
    // matter: three rows of 20 and two gaps of 5 give 70.
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<Ptr<RectTransform>> items;
    for (int index = 0; index < 5; ++index)
        items.push_back(MakeRect("Item", panel, {40, 20}));

    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);

    // Two 40-wide items and their spacing fill 90 of 100: the third starts the next row.
    ASSERT_EQ(panel->rect().height(), 3 * 20 + 2 * 5);
    // The panel grows around its centre, so its top moves from 5 to 35 and has to be read after
    // the rebuild. The rows are measured down from it, one every 20 + 5 = 25.
    const float top = panel->rect().yMax();
    const Vector2 expected[] = {{-50, 0}, {0, 0}, {-50, 25}, {0, 25}, {-50, 50}};
    for (size_t index = 0; index < items.size(); ++index)
    {
        Rect placed = InParent(*items[index]);
        EXPECT_EQ(placed.xMin(), expected[index].x) << index;
        EXPECT_EQ(top - placed.yMax(), expected[index].y) << index;
    }
    // The preferred width is that of a single row without wrapping, 240, although the panel is 100
    // wide.
    EXPECT_EQ(flow->preferredWidth(), 5 * 40 + 4 * 10);
}

TEST_F(LayoutTest, ImmediateRebuildSizesInTheSameFrame)
{
    auto label = GameObject::Create("Label")->AddComponent<RectTransform>();
    auto text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    auto fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    Step(1);

    text->SetText("abcd\nef");
    // No Step runs between the new text and the check, so both the text's measure and the fitter's
    // size have to come from this call.
    LayoutRebuilder::ForceRebuildLayoutImmediate(label);

    // Four characters of half the font size each on the longest line, two lines of one font size.
    EXPECT_EQ(label->rect().size(), Vector2(40, 40));
}

TEST_F(LayoutTest, MarkedLayoutsRebuildAfterLateUpdateAndBeforeRendering)
{
    auto label = GameObject::Create("Label")->AddComponent<RectTransform>();
    auto text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(10);
    label->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    // This frame uses up the rebuild marked while building, and the hooks are added after it. The
    // pending count is then 1 for the text change alone, and seen gets its entries from a single
    // frame.
    Step(1);
    std::vector<float> seen;
    runtime().AddPhaseHook(FramePhase::LateUpdate, [&] { seen.push_back(label->rect().width()); });
    runtime().AddPhaseHook(FramePhase::Render, [&] { seen.push_back(label->rect().width()); });

    text->SetText("abc");
    EXPECT_EQ(CanvasUpdateRegistry::PendingLayoutRebuildCount(), 1);
    EXPECT_EQ(label->rect().width(), 0.0f) << "marking changes nothing yet";
    Step(1);

    // LateUpdate still sees the width 0 of the empty text. By Render the rebuild has run, and 3
    // characters of half the font size, 5, make 15.
    EXPECT_THAT(seen, testing::ElementsAre(0.0f, 15.0f));
    EXPECT_EQ(CanvasUpdateRegistry::PendingLayoutRebuildCount(), 0);
}

TEST_F(LayoutTest, LayoutSizesComeFromTheHighestPriorityThatGivesOne)
{
    struct Case
    {
        int firstPriority;
        float firstPreferred;
        int secondPriority;
        float secondPreferred;
        float expected;
    };
    // Both elements sit on one object, and -1 stands for a size that is not given. Elements
    // without a size drop out first, then priority decides, then the larger size.
    const Case cases[] = {
        {1, 30, 1, 50, 50}, // same priority: the larger
        {2, 30, 1, 50, 30}, // higher priority wins even when smaller
        {2, -1, 1, 50, 50}, // a size not given leaves the choice to the others
        {1, -1, 1, -1, 0},  // nothing given: 0
    };
    for (const Case& c : cases)
    {
        auto rect = GameObject::Create("Element")->AddComponent<RectTransform>();
        auto first = rect->gameObject()->AddComponent<LayoutElement>();
        first->SetLayoutPriority(c.firstPriority);
        first->SetPreferredWidth(c.firstPreferred);
        auto second = rect->gameObject()->AddComponent<LayoutElement>();
        second->SetLayoutPriority(c.secondPriority);
        second->SetPreferredWidth(c.secondPreferred);
        // The size is asked for directly: the lookup needs no rebuild first.
        EXPECT_EQ(LayoutUtility::GetPreferredWidth(*rect), c.expected) << c.firstPriority << " " << c.firstPreferred;
    }
}

TEST_F(LayoutTest, NonFiniteSizesCountAsNotGiven)
{
    auto panel = MakeRect("Panel", nullptr, {100, 100});
    auto group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
    // Control over the height makes the group use the element's sizes. Without it the child would
    // keep its own height of 10, and the element's values would not show in the result.
    group->SetChildControlHeight(true);
    group->SetSpacing(std::numeric_limits<float>::quiet_NaN());
    auto child = MakeRect("Child", panel, {10, 10});
    auto element = child->gameObject()->AddComponent<LayoutElement>();
    element->SetPreferredHeight(std::numeric_limits<float>::infinity());
    element->SetMinHeight(std::numeric_limits<float>::quiet_NaN());

    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);

    // Infinity reads back as -1, the value for not given, and the NaN spacing as 0. NaN is not
    // equal even to itself, so if one had reached the child's rectangle, the comparison at the end
    // would fail.
    EXPECT_EQ(element->preferredHeight(), -1.0f);
    EXPECT_EQ(group->spacing(), 0.0f);
    // With no usable height the child gets 0 and lies flat on the panel's top edge at 50. Its
    // width is not controlled and stays 10.
    EXPECT_EQ(InParent(*child), Rect(-50, 50, 10, 0));
}
