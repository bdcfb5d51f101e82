/*
 * Checks the transform hierarchy: conversion between local and world space, parenting, change
 * flags, sibling order and activity, then the rectangle layout built on top of it. The first
 * fixture gives its parent an offset, a scale and a rotation together, so that a mistake in the
 * order of applying them changes the numbers. The second nests a panel in an 800 by 600 canvas and
 * follows how anchors, size and offsets combine into a rectangle and a position.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"

using namespace Engine;
using ::testing::ElementsAre;

namespace
{

// Compares by component with a tolerance, since rotation by Euler angles leaves small rounding
// errors that exact equality would reject.
void ExpectNear(Vector3 actual, Vector3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        parent = GameObject::Create("Parent")->transform();
        // All three parts differ from the identity. Expected values in the tests are worked out
        // from them, so changing one here means recomputing those.
        parent->SetPosition(Vector3(10, 0, 0));
        parent->SetLocalScale(Vector3(2, 2, 2));
        parent->SetRotation(Quaternion::Euler(0, 0, 90));
        child = GameObject::Create("Child")->transform();
        child->SetPosition(Vector3(1, 2, 3));
    }

    Ptr<Transform> parent;
    Ptr<Transform> child;
};

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues)
{
    struct Case
    {
        bool worldPositionStays;
        Vector3 expectedWorld;
        Vector3 expectedLocal;
    };
    // Parent at (10,0,0), scale 2, turned 90 degrees about Z: local (1,2,3) lands at (10-4, 2, 6).
    const Case cases[] = {{true, Vector3(1, 2, 3), Vector3(1.0f, 4.5f, 1.5f)},
                          {false, Vector3(6, 2, 6), Vector3(1, 2, 3)}};
    for (const Case& testCase : cases)
    {
        // Names the case in failure output, because the shared helper would otherwise report the
        // same lines for both.
        SCOPED_TRACE(testCase.worldPositionStays);
        auto moving = GameObject::Create("Moving")->transform();
        moving->SetPosition(Vector3(1, 2, 3));
        moving->SetParent(parent, testCase.worldPositionStays);
        ExpectNear(moving->position(), testCase.expectedWorld);
        ExpectNear(moving->localPosition(), testCase.expectedLocal);
        EXPECT_EQ(moving->parent(), parent);
        // Detaching with the world position kept must leave the object where the parent had put
        // it, in either case.
        moving->SetParent(nullptr, true);
        ExpectNear(moving->position(), testCase.expectedWorld);
    }
}

TEST_F(TransformTest, WorldPointsAndDirectionsRoundTrip)
{
    child->SetParent(parent, false);
    Vector3 local(0.5f, -1.0f, 2.0f);
    ExpectNear(child->InverseTransformPoint(child->TransformPoint(local)), local);
    // A direction is rotated but not scaled, so right becomes up with length 1; the vector on the
    // following line is scaled as well and comes out with length 2.
    ExpectNear(parent->TransformDirection(Vector3::right()), Vector3::up());
    ExpectNear(parent->TransformVector(Vector3::right()), Vector3(0, 2, 0));
    ExpectNear(child->lossyScale(), Vector3(2, 2, 2));
    ExpectNear(child->localToWorldMatrix().MultiplyPoint3x4(Vector3::zero()), child->position());
    ExpectNear(child->worldToLocalMatrix().MultiplyPoint3x4(child->position()), Vector3::zero());
}

TEST_F(TransformTest, ParentingUnderADescendantIsRefused)
{
    child->SetParent(parent);
    // Would close a loop in the hierarchy. The call logs and leaves the parent a root, with no
    // exception.
    parent->SetParent(child);
    EXPECT_EQ(parent->parent(), nullptr);
    EXPECT_TRUE(log().ContainsFragment("Cannot make 'Parent' a child of itself"));
}

TEST_F(TransformTest, HasChangedFollowsOwnAndAncestorChangesUntilCleared)
{
    child->SetParent(parent);
    auto grandchild = GameObject::Create("Grandchild", child)->transform();
    // Clears the flags first, so that what is seen later comes from the change under test and not
    // from creating or parenting the objects.
    for (auto* transform : {parent.get(), child.get(), grandchild.get()})
        transform->SetHasChanged(false);

    // A change travels down to descendants, whose world placement moves with it, and not up to the
    // parent.
    child->SetLocalPosition(Vector3(0, 1, 0));
    EXPECT_FALSE(parent->hasChanged());
    EXPECT_TRUE(child->hasChanged());
    EXPECT_TRUE(grandchild->hasChanged());

    grandchild->SetHasChanged(false);
    child->SetHasChanged(false);
    // The scale really changes here, from 2 to 1, and marks both levels below.
    parent->SetLocalScale(Vector3::one());
    EXPECT_TRUE(grandchild->hasChanged());
    EXPECT_TRUE(child->hasChanged());
}

TEST_F(TransformTest, ChildrenKeepSiblingOrderAndPaths)
{
    auto a = GameObject::Create("A", parent);
    auto b = GameObject::Create("B", parent);
    auto c = GameObject::Create("C", parent);
    GameObject::Create("Leaf", b->transform());
    c->transform()->SetAsFirstSibling();
    // An index past the end means last place: C, A, B becomes C, B, A.
    a->transform()->SetSiblingIndex(5);
    std::vector<std::string> names;
    for (int index = 0; index < parent->childCount(); ++index)
        names.push_back(parent->GetChild(index)->Name());
    EXPECT_THAT(names, ElementsAre("C", "B", "A"));
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    // Three children make 0 to 2 the valid indices; reading is strict where setting a sibling
    // index is lenient.
    EXPECT_THROW(parent->GetChild(3), ArgumentOutOfRangeException);
    // Slashes step down through child names, and a missing step gives null.
    EXPECT_EQ(parent->Find("B/Leaf")->Name(), "Leaf");
    EXPECT_EQ(parent->Find("B/Missing"), nullptr);

    // Scene roots are siblings too.
    EXPECT_EQ(child->GetSiblingIndex(), 1);
    child->SetAsFirstSibling();
    EXPECT_EQ(testScene().GetRootGameObjects().front()->Name(), "Child");
}

// Only the effective state follows the parent. The child's own active flag is untouched, so
// detaching it is enough to make it active again.
TEST_F(TransformTest, ParentingIntoAnInactiveObjectDeactivatesInHierarchy)
{
    parent->gameObject()->SetActive(false);
    child->SetParent(parent);
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    child->SetParent(nullptr);
    EXPECT_TRUE(child->gameObject()->activeInHierarchy());
}

class RectTransformTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Adding this component takes the place of the object's plain transform, as the first test
        // below confirms, so one object has one transform.
        canvas = GameObject::Create("Canvas")->AddComponent<RectTransform>();
        canvas->SetSizeDelta(Vector2(800, 600));
        panel = GameObject::Create("Panel")->AddComponent<RectTransform>();
        panel->SetParent(canvas, false);
    }

    Ptr<RectTransform> canvas;
    Ptr<RectTransform> panel;
};

// With the pivot in the middle, the rectangle starts at minus half the size: -400 and -300. Adding
// the component a second time returns the existing one.
TEST_F(RectTransformTest, RootRectIsItsOwnSizeAroundThePivot)
{
    Rect area = canvas->rect();
    EXPECT_FLOAT_EQ(area.x(), -400);
    EXPECT_FLOAT_EQ(area.y(), -300);
    EXPECT_FLOAT_EQ(area.width(), 800);
    EXPECT_EQ(canvas->gameObject()->transform(), canvas);
    EXPECT_EQ(canvas->gameObject()->AddComponent<RectTransform>(), canvas);
}

TEST_F(RectTransformTest, StretchedRectFollowsItsParentAndKeepsAnchoredPosition)
{
    panel->SetAnchorMin(Vector2(0, 0));
    panel->SetAnchorMax(Vector2(1, 0.5f));
    // Size is the anchored area plus this delta: 800 * 1 - 20 = 780 wide and 600 * 0.5 + 0 = 300
    // high.
    panel->SetSizeDelta(Vector2(-20, 0));
    panel->SetAnchoredPosition(Vector2(0, 10));
    EXPECT_FLOAT_EQ(panel->rect().width(), 780);
    EXPECT_FLOAT_EQ(panel->rect().height(), 300);
    // Pivot at the middle of the lower half: (0, -150) in the canvas, plus the anchored position.
    ExpectNear(panel->localPosition(), Vector3(0, -140, 0));

    // Narrowing the canvas gives 400 - 20 = 380 without touching the panel, and the anchored
    // position is kept.
    canvas->SetSizeDelta(Vector2(400, 600));
    EXPECT_FLOAT_EQ(panel->rect().width(), 380);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 10);

    std::array<Vector3, 4> corners;
    // Corner 0 is bottom left and corner 2 top right. Around the centre (0, -140), half sizes of
    // 190 and 150 give -290 at the bottom and 10 at the top.
    panel->GetWorldCorners(corners);
    ExpectNear(corners[0], Vector3(-190, -290, 0));
    ExpectNear(corners[2], Vector3(190, 10, 0));
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther)
{
    panel->SetSizeDelta(Vector2(100, 50));
    // The 100 by 50 panel starts with offsets of -50 and 50 across. Moving the left edge to -60
    // widens it to 110; moving the right edge to 70 then makes 130.
    panel->SetOffsetMin(Vector2(-60, -25));
    EXPECT_FLOAT_EQ(panel->sizeDelta().x, 110);
    EXPECT_FLOAT_EQ(panel->offsetMax().x, 50);
    panel->SetOffsetMax(Vector2(70, 25));
    EXPECT_FLOAT_EQ(panel->offsetMin().x, -60);
    EXPECT_FLOAT_EQ(panel->sizeDelta().x, 130);
    panel->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 80);
    EXPECT_FLOAT_EQ(panel->rect().height(), 80);
}

} // namespace
