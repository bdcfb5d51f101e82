/*
 * Checks the radial layout, the rotator, the flexible grid and the auto-scroller on small scenes
 * built in code. The tests make rects and components through a shared fixture, change settings and
 * compare the outcome with values worked out by hand. Radial tests lay out through setters or a
 * direct call, grid tests force a rebuild, and the rotator and scroller tests step the clock so
 * that their tweens run. Refused input is checked through the counts of logged errors and
 * warnings.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Log.h"
#include "platform/json/Json.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/events/PointerEventData.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "ui/testing/UiFixture.h"
#include "ui/widgets/layouts/AutoScroller.h"
#include "ui/widgets/layouts/EnhancedRadialLayout.h"
#include "ui/widgets/layouts/FlexibleGridLayout.h"
#include "ui/widgets/layouts/RadialLayoutElement.h"
#include "ui/widgets/layouts/RadialLayoutRotator.h"

namespace LayoutTestSupport
{

using namespace Engine;
using namespace Vesk::CustomUI;

// Builds the rect trees the tests share. `RadialLayoutTest` and `FlexibleGridTest` are aliases of
// this class that only group the tests by name.
class LayoutTest : public Vesk::UI::Testing::UiFixture
{
protected:
    // A null parent makes a root rect. The size delta is the rect's full size only while its
    // anchors coincide, which the expected values in these tests rely on.
    Ptr<RectTransform> MakeRect(const std::string& name, const Ptr<RectTransform>& parent, Vector2 size)
    {
        auto rect = GameObject::Create(name, parent)->AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        return rect;
    }

    // Children are created in index order, the order in which the layouts are expected to place
    // them. Their size of 10 by 10 differs from the cell sizes the grid tests expect, so an
    // untouched child is easy to tell.
    std::vector<Ptr<RectTransform>> MakeChildren(const Ptr<RectTransform>& parent, int count)
    {
        std::vector<Ptr<RectTransform>> children;
        for (int index = 0; index < count; ++index)
            children.push_back(MakeRect("Child" + std::to_string(index), parent, {10, 10}));
        return children;
    }

    // A child's rect in its parent's space, from the parent's top-left corner (y down), as layouts place them.
    static Rect FromTopLeft(const RectTransform& child, const RectTransform& parent)
    {
        const Rect own = child.rect();
        const Rect outer = parent.rect();
        const Vector3 at = child.localPosition();
        // With centred pivots, a 100 by 100 child at (-100, 100) in a 300 by 300 parent gives x =
        // -100 - 50 + 150 = 0 and y = 150 - (100 + 50) = 0. The child's rotation and scale are not
        // taken into account.
        return Rect(at.x + own.xMin() - outer.xMin(), outer.yMax() - (at.y + own.yMax()), own.width(), own.height());
    }
};

using RadialLayoutTest = LayoutTest;

TEST_F(RadialLayoutTest, EqualChildrenOnAFullCircleCentreOnTheirAngles)
{
    auto wheel = MakeRect("Wheel", nullptr, {200, 200});
    auto layout = wheel->gameObject()->AddComponent<EnhancedRadialLayout>();
    auto children = MakeChildren(wheel, 4);
    // The children were added after the layout, so this call is what places them: the radius
    // really changes, from 0 to 100, and that makes the setter lay out.
    layout->SetRadius(100.0f);

    // Degrees counter-clockwise from the right, 90 apart because four equal weights share 360. The
    // first child lands at about (70.7, -70.7).
    const float centres[] = {-45.0f, 45.0f, 135.0f, 225.0f};
    ASSERT_EQ(layout->Elements().size(), 4u);
    for (size_t index = 0; index < 4; ++index)
    {
        const float radians = centres[index] * Mathf::Deg2Rad;
        EXPECT_NEAR(children[index]->localPosition().x, 100.0f * std::cos(radians), 1e-3f) << index;
        EXPECT_NEAR(children[index]->localPosition().y, 100.0f * std::sin(radians), 1e-3f) << index;
        // The element stores its angle from the top, which is 90 less than the angle from the
        // right: the first child's -45 is stored as -135.
        EXPECT_FLOAT_EQ(layout->Elements()[index]->CurrentAngle(), centres[index] - 90.0f);
        EXPECT_FLOAT_EQ(layout->Elements()[index]->CurrentArc(), 90.0f);
    }
    EXPECT_EQ(children[0]->gameObject()->GetComponent<RadialLayoutElement>(), layout->Elements()[0])
        << "each child gets its element";
}

// Only the first child has a share, so it gets the whole 180. Were the weight of -3 added to the
// total, the sum would be -2 and the first arc would come out as -90. Weightless children still
// appear among the elements; the ignored one does not.
TEST_F(RadialLayoutTest, WeightlessAndIgnoredChildrenTakeNoArc)
{
    auto wheel = MakeRect("Wheel", nullptr, {200, 200});
    auto layout = wheel->gameObject()->AddComponent<EnhancedRadialLayout>();
    auto children = MakeChildren(wheel, 4);
    children[1]->gameObject()->AddComponent<RadialLayoutElement>()->SetElementWeight(0.0f);
    children[2]->gameObject()->AddComponent<RadialLayoutElement>()->SetElementWeight(-3.0f);
    children[3]->gameObject()->AddComponent<RadialLayoutElement>()->SetIgnoreLayout(true);
    layout->SetArcLength(180.0f);

    ASSERT_EQ(layout->Elements().size(), 3u) << "the ignored child is left out";
    EXPECT_FLOAT_EQ(layout->Elements()[0]->CurrentArc(), 180.0f);
    EXPECT_FLOAT_EQ(layout->Elements()[1]->CurrentArc(), 0.0f);
    EXPECT_FLOAT_EQ(layout->Elements()[2]->CurrentArc(), 0.0f) << "a negative weight counts as none";
}

// The weights add up to 0, so there is no share to work out. The position is set before the radius
// changes, so the layout run by `SetRadius` is the one that has to leave it alone.
TEST_F(RadialLayoutTest, ChildrenWithoutWeightAreLeftWhereTheyAre)
{
    auto wheel = MakeRect("Wheel", nullptr, {200, 200});
    auto layout = wheel->gameObject()->AddComponent<EnhancedRadialLayout>();
    auto child = MakeRect("Child", wheel, {10, 10});
    child->gameObject()->AddComponent<RadialLayoutElement>()->SetElementWeight(0.0f);
    child->SetLocalPosition({7, 8, 0});
    layout->SetRadius(50.0f);
    EXPECT_EQ(child->localPosition(), Vector3(7, 8, 0));
}

// `Left` puts both centres 45 degrees, half the first arc, before the centred case, and `Right`
// puts them 45 after it. Reversing swaps the two centres of a case.
TEST_F(RadialLayoutTest, AlignmentAndOrderMoveTheStartAngle)
{
    struct Case
    {
        Vesk::Utils::HorizontalAlignment alignment;
        bool reversed;
        float firstCentre;
        float secondCentre;
    };
    using Vesk::Utils::HorizontalAlignment;
    // Two halves of a 180-degree arc: the first arc is 90.
    const Case cases[] = {
        {HorizontalAlignment::Center, false, 45.0f, 135.0f}, {HorizontalAlignment::Center, true, 135.0f, 45.0f},
        {HorizontalAlignment::Left, false, 0.0f, 90.0f},     {HorizontalAlignment::Left, true, 90.0f, 0.0f},
        {HorizontalAlignment::Right, false, 90.0f, 180.0f},  {HorizontalAlignment::Right, true, 180.0f, 90.0f},
    };
    for (const Case& testCase : cases)
    {
        auto wheel = MakeRect("Wheel", nullptr, {200, 200});
        auto layout = wheel->gameObject()->AddComponent<EnhancedRadialLayout>();
        MakeChildren(wheel, 2);
        layout->SetRadialAlignment(testCase.alignment);
        layout->SetReverseOrder(testCase.reversed);
        // Comes last because changing the arc length from 360 lays out again, with the alignment
        // and order already set.
        layout->SetArcLength(180.0f);
        const auto& elements = layout->Elements();
        ASSERT_EQ(elements.size(), 2u);
        // Adding 90 turns the stored angle from the top back into the angle from the right that
        // the table uses.
        EXPECT_FLOAT_EQ(elements[0]->CurrentAngle() + 90.0f, testCase.firstCentre)
            << static_cast<int>(testCase.alignment) << " reversed " << testCase.reversed;
        EXPECT_FLOAT_EQ(elements[1]->CurrentAngle() + 90.0f, testCase.secondCentre)
            << static_cast<int>(testCase.alignment) << " reversed " << testCase.reversed;
    }
}

TEST_F(RadialLayoutTest, FindsTheElementWhoseArcHoldsAnAngle)
{
    auto wheel = MakeRect("Wheel", nullptr, {200, 200});
    auto layout = wheel->gameObject()->AddComponent<EnhancedRadialLayout>();
    MakeChildren(wheel, 4);
    layout->SetRadius(100.0f);
    const auto& elements = layout->Elements(); // centred at -135, -45, 45 and 135 from the top

    struct Case
    {
        float angle;
        int element;
    };
    // The arcs are 90 wide, so the elements cover -180 to -90, -90 to 0, 0 to 90 and 90 to 180.
    // The pair 170 and -170 checks the two sides of the seam, and 725 is two full turns plus 5, so
    // it belongs to element 2. No case sits on a shared edge.
    const Case cases[] = {{-135.0f, 0}, {170.0f, 3}, {-170.0f, 0}, {10.0f, 2}, {-10.0f, 1}, {725.0f, 2}};
    for (const Case& testCase : cases)
    {
        Ptr<RadialLayoutElement> found;
        EXPECT_TRUE(layout->TryGetElementAtAngle(testCase.angle, found)) << testCase.angle;
        EXPECT_EQ(found, elements[static_cast<size_t>(testCase.element)]) << testCase.angle;
    }
}

// The second child's centre is at 45 degrees, so its rotation is 45 + 10 - 90 = -35, read back as
// 325. The first reset must change nothing because the elements are still turned; the same call
// takes effect once turning is off.
TEST_F(RadialLayoutTest, TurnedElementsFaceOutwardsAndCanBeReset)
{
    auto wheel = MakeRect("Wheel", nullptr, {200, 200});
    auto layout = wheel->gameObject()->AddComponent<EnhancedRadialLayout>();
    auto children = MakeChildren(wheel, 4);
    layout->SetRotateElements(true);
    layout->SetElementAngleOffset(10.0f);
    layout->CalculateRadial();
    EXPECT_NEAR(children[1]->localEulerAngles().z, 325.0f, 1e-3f) << "45 + 10 - 90";

    layout->ResetElementAngle();
    EXPECT_FLOAT_EQ(layout->ElementAngleOffset(), 10.0f) << "kept while the elements are turned";
    layout->SetRotateElements(false);
    layout->ResetElementAngle();
    EXPECT_FLOAT_EQ(layout->ElementAngleOffset(), 0.0f);
    EXPECT_EQ(children[1]->localRotation(), Quaternion::identity());
}

TEST_F(RadialLayoutTest, RotatorSpinsOntoASegmentAndRefusesAMissingOne)
{
    auto wheel = MakeRect("Wheel", nullptr, {200, 200});
    auto layout = wheel->gameObject()->AddComponent<EnhancedRadialLayout>();
    auto children = MakeChildren(wheel, 4);
    layout->SetRotateElements(true);
    layout->CalculateRadial();
    auto rotator = wheel->gameObject()->AddComponent<RadialLayoutRotator>();
    rotator->SetRotatingPart(wheel);
    rotator->SetRadialLayout(layout);
    // Half a segment is 45, so the range would run from 50 down to 40. The rotator then takes the
    // middle instead of a random angle, which lets the test expect an exact stop.
    rotator->SetAngleSafeZone(50.0f); // wider than half a segment: stops on the middle

    // Four elements have the indices 0 to 3, so 4 is just past the end. The wheel itself carries
    // no radial element, so passing it as a component fails as well; neither call may start a
    // spin.
    rotator->RotateToSegment(4);
    rotator->RotateToSegment(Ptr<Component>(wheel));
    EXPECT_EQ(log().Count(LogLevel::Error, "Element index out of range!"), 2);
    EXPECT_EQ(rotator->SpinTween(), nullptr);

    rotator->RotateToSegment(Ptr<Component>(children[1])); // turned to -45: stops at 45
    ASSERT_NE(rotator->SpinTween(), nullptr);
    EXPECT_FLOAT_EQ(rotator->SpinTween()->Duration(), 2.0f);
    // Longer than the default spin of 2 seconds, so the tween has finished. It ran to 3 * 360 + 45
    // = 1125 degrees, which reads back as 45.
    StepSeconds(2.5);
    EXPECT_NEAR(wheel->localEulerAngles().z, 45.0f, 1e-2f);

    rotator->ResetRotation();
    EXPECT_EQ(wheel->localRotation(), Quaternion::identity());
}

// Reads one set of fields into each of three components with a single context, so the errors add
// up there. The bad values are the negative duration and the ease of 99; each must leave the
// member at its default while the valid spin count beside them is still taken.
TEST_F(RadialLayoutTest, AuthoredFieldsAreReadAndBadOnesRefused)
{
    TypeRegistry registry;
    AssetDatabase assets(dataFolder(), &registry);
    AssetLoadContext context(assets, registry, "ui/Wheel.json", nullptr);
    auto wheel = MakeRect("Wheel", nullptr, {200, 200});
    auto layout = wheel->gameObject()->AddComponent<EnhancedRadialLayout>();
    auto rotator = wheel->gameObject()->AddComponent<RadialLayoutRotator>();
    auto grid = MakeRect("Grid", nullptr, {10, 10})->gameObject()->AddComponent<FlexibleGridLayout>();

    layout->ReadFields(
        Json::parse(R"({"_RadialAlignment": 0, "_Radius": 80, "_ArcLength": 180, "_ReverseOrder": true})"), context);
    rotator->ReadFields(Json::parse(R"({"_SpinDuration": -1, "_SpinRotations": 5, "_RotationEase": 99})"), context);
    grid->ReadFields(Json::parse(R"({"_FitType": 4, "_Columns": 2, "_Spacing": {"x": 3, "y": 4}})"), context);

    EXPECT_EQ(layout->RadialAlignment(), Vesk::Utils::HorizontalAlignment::Left);
    EXPECT_FLOAT_EQ(layout->Radius(), 80.0f);
    EXPECT_FLOAT_EQ(layout->ArcLength(), 180.0f);
    EXPECT_TRUE(layout->ReverseOrder());
    EXPECT_FLOAT_EQ(rotator->SpinDuration(), 2.0f) << "a negative duration is refused";
    EXPECT_FLOAT_EQ(rotator->SpinRotations(), 5.0f);
    EXPECT_EQ(rotator->RotationEase(), Ease::Unset) << "an ease out of range is refused";
    EXPECT_EQ(grid->GetFitType(), FitType::FixedColumns);
    EXPECT_EQ(grid->Columns(), 2);
    EXPECT_EQ(grid->Spacing(), Vector2(3, 4));
    // Adds both counters, so the test does not depend on which of them a refusal is counted in.
    EXPECT_EQ(context.ErrorCount() + context.NonFatalErrorCount(), 2);
}

using FlexibleGridTest = LayoutTest;

// The root of 7 rounds up to 3, and 300 / 3 gives cells of 100. Child 5 is in row 1, column 2,
// hence (200, 100). Child 6 is alone in row 2 and starts at 150 - 50 = 100.
TEST_F(FlexibleGridTest, SevenChildrenInAUniformGridMakeThreeByThree)
{
    auto panel = MakeRect("Panel", nullptr, {300, 300});
    auto grid = panel->gameObject()->AddComponent<FlexibleGridLayout>();
    grid->SetChildAlignment(TextAnchor::UpperCenter);
    auto children = MakeChildren(panel, 7);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);

    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->Columns(), 3);
    EXPECT_FLOAT_EQ(grid->CellWidth(), 100.0f);
    EXPECT_FLOAT_EQ(grid->CellHeight(), 100.0f);
    EXPECT_EQ(FromTopLeft(*children[0], *panel), Rect(0, 0, 100, 100));
    EXPECT_EQ(FromTopLeft(*children[5], *panel), Rect(200, 100, 100, 100));
    EXPECT_EQ(FromTopLeft(*children[6], *panel), Rect(100, 200, 100, 100)) << "the last row's one child is centred";
}

TEST_F(FlexibleGridTest, FixedCountsAndPaddingShapeTheCells)
{
    struct Case
    {
        FitType fit;
        int rows;
        int columns;
        int wantRows;
        int wantColumns;
    };
    // Five children in each case. A fixed 2 gives 3 on the other side, as 5 / 2 rounds up; the
    // square types start from 3 by 3 and trim one side to 2. The zeros are counts the grid has to
    // work out for itself.
    const Case cases[] = {{FitType::FixedColumns, 0, 2, 3, 2},
                          {FitType::FixedRows, 2, 0, 2, 3},
                          {FitType::Width, 0, 0, 2, 3},
                          {FitType::Height, 0, 0, 3, 2}};
    for (const Case& testCase : cases)
    {
        auto panel = MakeRect("Panel", nullptr, {240, 120});
        auto grid = panel->gameObject()->AddComponent<FlexibleGridLayout>();
        grid->SetFitType(testCase.fit);
        grid->SetRows(testCase.rows);
        grid->SetColumns(testCase.columns);
        // The fixed types need this to size their cells from the rect; `Width` and `Height` switch
        // it on themselves.
        grid->SetExpandToFitX(true);
        // Takes 10 + 30 from the width of 240, so 200 are shared: 100 for each of two columns,
        // about 66.7 for each of three.
        grid->SetPadding(RectOffset(10, 30, 0, 0));
        MakeChildren(panel, 5);
        LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
        EXPECT_EQ(grid->Rows(), testCase.wantRows) << static_cast<int>(testCase.fit);
        EXPECT_EQ(grid->Columns(), testCase.wantColumns) << static_cast<int>(testCase.fit);
        EXPECT_FLOAT_EQ(grid->CellWidth(), 200.0f / static_cast<float>(testCase.wantColumns));
    }
}

// Two columns share 200, so a cell is 100 wide, and a ratio of 2 makes it 100 / 2 = 50 high. The
// panel's height of 500 plays no part because the grid does not expand in y.
TEST_F(FlexibleGridTest, AspectRatioGivesTheFreeSide)
{
    auto panel = MakeRect("Panel", nullptr, {200, 500});
    auto grid = panel->gameObject()->AddComponent<FlexibleGridLayout>();
    grid->SetFitType(FitType::FixedColumns);
    grid->SetColumns(2);
    grid->SetExpandToFitX(true);
    grid->SetUseAspectRatio(true);
    grid->SetAspectRatio(2.0f);
    MakeChildren(panel, 3);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    EXPECT_FLOAT_EQ(grid->CellWidth(), 100.0f);
    EXPECT_FLOAT_EQ(grid->CellHeight(), 50.0f);
}

// The first case has no children; the other two leave their fixed count at its default of 0. Going
// on would divide by zero, so the pass must stop before it touches the cell size of 40 or the
// children.
TEST_F(FlexibleGridTest, NothingToDivideSkipsThePass)
{
    struct Case
    {
        FitType fit;
        int children;
    };
    const Case cases[] = {{FitType::Uniform, 0}, {FitType::FixedColumns, 3}, {FitType::FixedRows, 3}};
    for (const Case& testCase : cases)
    {
        auto panel = MakeRect("Panel", nullptr, {300, 300});
        auto grid = panel->gameObject()->AddComponent<FlexibleGridLayout>();
        grid->SetFitType(testCase.fit);
        grid->SetCellWidth(40.0f);
        auto children = MakeChildren(panel, testCase.children);
        LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
        EXPECT_FLOAT_EQ(grid->CellWidth(), 40.0f) << static_cast<int>(testCase.fit);
        EXPECT_TRUE(std::isfinite(grid->CellHeight()));
        for (const auto& child : children)
            EXPECT_EQ(child->rect().size(), Vector2(10, 10)) << "children keep their layout";
    }
}

// Rebuilds twice to show that the warning belongs to the grid and not to the pass. Three children
// make a 2 by 2 grid, and the lone child of the second row sits against the right edge at x = 100.
TEST_F(FlexibleGridTest, LowerAlignmentIsReportedOnceAndLaidOutFromTheTop)
{
    auto panel = MakeRect("Panel", nullptr, {200, 200});
    auto grid = panel->gameObject()->AddComponent<FlexibleGridLayout>();
    grid->SetChildAlignment(TextAnchor::LowerRight);
    auto children = MakeChildren(panel, 3);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);
    LayoutRebuilder::ForceRebuildLayoutImmediate(panel);

    EXPECT_EQ(log().Messages(LogLevel::Warning).size(), 1u);
    // Two by two cells of 100; the right alignment counts each row's children from the right edge.
    EXPECT_EQ(FromTopLeft(*children[0], *panel), Rect(0, 0, 100, 100));
    EXPECT_EQ(FromTopLeft(*children[2], *panel), Rect(100, 100, 100, 100));
}

// Sets up a view 100 high over content 500 high, so 400 units of scrolling map to normalized
// positions from 1 at the top to 0 at the bottom. `ended` counts the scroller's end events across
// a whole test.
class AutoScrollerTest : public LayoutTest
{
protected:
    void SetUp() override
    {
        // The base fixture has to be set up before any rect is made.
        LayoutTest::SetUp();
        view = MakeRect("View", nullptr, {100, 100});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        content = MakeRect("Content", view, {100, 500});
        scroll->SetContent(content);
        scroll->SetVerticalNormalizedPosition(1.0f);
        scroller = view->gameObject()->AddComponent<Vesk::UI::AutoScroller>();
        scroller->OnScrollEnded().AddListener([this] { ++ended; });
    }

    // A point `below` under the content's top edge, in world space.
    Vector3 PointBelowTop(float below) const
    {
        // Measured from the content's own top edge, so the result does not depend on where its
        // pivot is or how far it is scrolled.
        return content->TransformPoint(Vector3(0.0f, content->rect().yMax() - below, 0.0f));
    }

    Ptr<RectTransform> view;
    Ptr<ScrollRect> scroll;
    Ptr<RectTransform> content;
    Ptr<Vesk::UI::AutoScroller> scroller;
    int ended = 0;
};

// To centre a point 250 below the top, the view's top edge must be 250 - 50 = 200 down, which is
// half of the 400 units of travel. The bottom edge cannot be centred, so that scroll stops at 0.
// The null target raises no third end event.
TEST_F(AutoScrollerTest, ImmediateScrollCentresThePointAndReportsTheEnd)
{
    int called = 0;
    scroller->ScrollTo(PointBelowTop(250.0f), true, [&called] { ++called; });
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f) << "the content's middle in the view's middle";
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(called, 1);

    scroller->ScrollToBottom(true);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f) << "clamped";
    scroller->ScrollTo(Ptr<RectTransform>(), true);
    EXPECT_EQ(ended, 2) << "a missing target is ignored";
}

// An end is reported both when the tween finishes and when a drag cuts it short, and the callback
// passed to the scroll runs in both cases.
TEST_F(AutoScrollerTest, TweenedScrollEndsOnceWhenDoneOrInterrupted)
{
    int called = 0;
    scroller->tweenTime = 1.0f;
    scroller->ScrollToBottom(false, [&called] { ++called; });
    StepSeconds(1.5);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(called, 1);

    scroller->ScrollToTop(false, [&called] { ++called; });
    // Lets the second scroll get under way without finishing, so the drag interrupts it in motion.
    Step(2);
    PointerEventData drag;
    scroller->OnBeginDrag(drag);
    EXPECT_FALSE(scroller->IsScrolling());
    // More time than the scroll had left: a tween still alive would reach the top and report a
    // second end.
    StepSeconds(1.5);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(called, 2);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1.0f) << "stopped part way";
}

// Centring the point needs 200 units of travel, and at 100 units per second that takes 2 seconds.
// The scroll must still run shortly before that and be over shortly after.
TEST_F(AutoScrollerTest, DurationScalesByDistanceAndAZeroRateIsRefused)
{
    scroller->scaleTimeByDistance = true;
    scroller->tweenTime = 1.0f;
    scroller->distancePerGivenTime = 100.0f;
    scroller->ScrollTo(PointBelowTop(250.0f));
    Step(1);
    EXPECT_TRUE(scroller->IsScrolling());
    StepSeconds(1.9);
    EXPECT_TRUE(scroller->IsScrolling()) << "200 units at 100 per second";
    StepSeconds(0.2);
    EXPECT_FALSE(scroller->IsScrolling());

    // A rate of 0 cannot be divided by, so the plain tween time of 1 second applies. Two scrolls
    // are started to show that the error is logged once, and the position of 1 at the end shows
    // that the later one won.
    scroller->distancePerGivenTime = 0.0f;
    scroller->ScrollToBottom();
    scroller->ScrollToTop();
    EXPECT_EQ(log().Messages(LogLevel::Error).size(), 1u) << "reported once";
    StepSeconds(1.1);
    EXPECT_FALSE(scroller->IsScrolling()) << "the unscaled time is used";
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

} // namespace LayoutTestSupport
