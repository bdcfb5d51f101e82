/*
 * Tests capturing, applying, comparing, reading and morphing of the two snapshot kinds on real
 * scene objects. The fixture supplies rectangles under a turned parent, which makes local and
 * world rotation differ, and a sample layout whose values are easy to tell apart. The morph tests
 * advance the tween manager by hand, with a first update of zero to start the sequence before time
 * passes.
 */
#include <cmath>
#include <filesystem>
#include <limits>

#include <gtest/gtest.h>

#include "data/snapshots/RectTransformSnapshot.h"
#include "data/snapshots/RectTransformSnapshotExtensions.h"
#include "data/snapshots/TransformSnapshot.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/EngineFixture.h"
#include "platform/tween/TweenManager.h"

namespace Vesk::DataStructures
{
namespace
{

using Engine::MakeObject;
using Engine::Ptr;
using Engine::Quaternion;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Compares with a tolerance of 0.001 per component, since layout and tween arithmetic in floats
// need not land on the exact value.
void ExpectNear(Vector2 expected, Vector2 actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-3f);
    EXPECT_NEAR(expected.y, actual.y, 1e-3f);
}

void ExpectNear(Vector3 expected, Vector3 actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-3f);
    EXPECT_NEAR(expected.y, actual.y, 1e-3f);
    EXPECT_NEAR(expected.z, actual.z, 1e-3f);
}

class SnapshotTest : public Engine::EngineFixture
{
protected:
    // A rectangle under a parent rectangle turned by `parentDegrees` about z.
    Ptr<RectTransform> Rect(const std::string& name, float parentDegrees)
    {
        // The parent has a size of its own because anchors are fractions of the parent's
        // rectangle.
        auto parent = Engine::GameObject::Create(name + " parent")->AddComponent<RectTransform>();
        parent->SetSizeDelta({400, 300});
        parent->SetLocalRotation(Quaternion::Euler(0, 0, parentDegrees));
        return Engine::GameObject::Create(name, parent)->AddComponent<RectTransform>();
    }

    // Builds a new but equal snapshot on each call, so a test can change one and compare it with
    // another. The depth of 99 is there to be noticed if it ever reaches a target.
    static Ptr<RectTransformSnapshot> Layout()
    {
        return MakeObject<RectTransformSnapshot>(Vector3(12, -8, 99), Quaternion::Euler(0, 0, 50), Vector3(2, 3, 1),
                                                 Vector2(80, 40), Vector2(0.1f, 0.2f), Vector2(0.9f, 0.8f),
                                                 Vector2(0, 1));
    }
};

TEST_F(SnapshotTest, NewSnapshotsHoldTheDefaultLayout)
{
    RectTransformSnapshot rect;
    EXPECT_TRUE(rect.Rotation() == Quaternion::identity());
    EXPECT_EQ(rect.LocalScale(), Vector3::one());
    EXPECT_EQ(rect.AnchoredPosition(), Vector3());
    EXPECT_EQ(rect.Pivot(), Vector2());

    // Leaving out the anchors and the pivot centres them at 0.5, whereas the default constructor
    // above leaves the pivot at zero.
    RectTransformSnapshot centred(Vector3(1, 2, 3), Quaternion::identity(), Vector3::one(), Vector2(10, 20));
    EXPECT_EQ(centred.AnchorMin(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(centred.AnchorMax(), Vector2(0.5f, 0.5f));
    EXPECT_EQ(centred.Pivot(), Vector2(0.5f, 0.5f));

    TransformSnapshot placement;
    EXPECT_EQ(placement.Position(), Vector3());
    EXPECT_TRUE(placement.Rotation() == Quaternion::identity());
    EXPECT_EQ(placement.Scale(), Vector3::one());
}

TEST_F(SnapshotTest, ARectangleSnapshotReproducesTheWorldRotationUnderAnotherParent)
{
    Ptr<RectTransform> source = Rect("Source", 30);
    // Under a parent turned by 30 degrees, a local 20 gives a world rotation of 50.
    source->SetLocalRotation(Quaternion::Euler(0, 0, 20));
    source->SetAnchorMin({0.2f, 0.3f});
    source->SetAnchorMax({0.6f, 0.7f});
    source->SetPivot({0.25f, 0.75f});
    source->SetSizeDelta({15, 25});
    source->SetAnchoredPosition({40, -10});
    source->SetLocalScale({2, 2, 1});
    auto snapshot = MakeObject<RectTransformSnapshot>(source);
    // A rectangle's anchored position has no z, so a captured snapshot holds 0 there.
    EXPECT_EQ(snapshot->AnchoredPosition().z, 0.0f);

    // Under a parent at -40 the target needs a local 90 to reach the world 50. That is 70 away
    // from the source's local 20, which is why the local rotations must differ by more than 60
    // below.
    Ptr<RectTransform> target = Rect("Target", -40);
    snapshot->ApplyTo(target);
    EXPECT_LT(Quaternion::Angle(target->rotation(), source->rotation()), 0.01f);
    EXPECT_GT(Quaternion::Angle(target->localRotation(), source->localRotation()), 60.0f);
    ExpectNear(source->anchoredPosition(), target->anchoredPosition());
    ExpectNear(source->sizeDelta(), target->sizeDelta());
    ExpectNear(source->anchorMin(), target->anchorMin());
    ExpectNear(source->anchorMax(), target->anchorMax());
    ExpectNear(source->pivot(), target->pivot());
    ExpectNear(source->localScale(), target->localScale());
    // Two separate captures of an unchanged rectangle must match exactly, without a tolerance.
    EXPECT_TRUE(MakeObject<RectTransformSnapshot>(target)->Equals(MakeObject<RectTransformSnapshot>(target).get()));
}

TEST_F(SnapshotTest, ApplyingKeepsTheTargetsDepth)
{
    Ptr<RectTransform> target = Rect("Target", 0);
    target->SetLocalPosition({0, 0, 7});
    // The layout's z is 99, so a depth still at 7 afterwards shows that applying writes x and y
    // alone.
    Layout()->ApplyTo(target);
    ExpectNear(Vector2(12, -8), target->anchoredPosition());
    EXPECT_EQ(target->localPosition().z, 7.0f);
    EXPECT_THROW(Layout()->ApplyTo(nullptr), Engine::NullReferenceException);
}

TEST_F(SnapshotTest, ATransformSnapshotCapturesAndAppliesTheLocalPlacement)
{
    auto parent = Engine::GameObject::Create("Parent")->transform();
    // The turned parent makes the source's world placement differ from its local one, so a capture
    // of world values would fail the checks on the unparented target.
    parent->SetLocalRotation(Quaternion::Euler(0, 45, 0));
    auto source = Engine::GameObject::Create("Source", parent)->transform();
    source->SetLocalPosition({1, 2, 3});
    source->SetLocalRotation(Quaternion::Euler(10, 0, 0));
    source->SetLocalScale({2, 2, 2});
    auto snapshot = MakeObject<TransformSnapshot>(source);

    auto target = Engine::GameObject::Create("Target")->transform();
    snapshot->ApplyTo(target);
    EXPECT_EQ(target->localPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(target->localRotation() == source->localRotation());
    EXPECT_EQ(target->localScale(), Vector3(2, 2, 2));
    EXPECT_THROW(TransformSnapshot(Ptr<Engine::Transform>()), Engine::NullReferenceException);
}

// Differs from its base in nothing but the runtime type, which is what the object comparison has
// to notice.
class DerivedSnapshot : public RectTransformSnapshot
{
};

TEST_F(SnapshotTest, EqualityCountsNaNsEqualOnlyInTheRotation)
{
    auto layout = Layout();
    struct Case
    {
        const char* name;
        // Edits a fresh copy of the layout, which is then compared with the untouched one.
        void (*change)(RectTransformSnapshot&);
        bool equal;
    };
    // The depth counts in equality although applying a snapshot ignores it. The last case swaps
    // the pivot's 0 for -0, which compares equal and so must hash equal too.
    const Case cases[] = {
        {"unchanged", [](RectTransformSnapshot&) {}, true},
        {"another pivot", [](RectTransformSnapshot& s) { s.SetPivot({0.5f, 1}); }, false},
        {"another depth", [](RectTransformSnapshot& s) { s.SetAnchoredPosition({12, -8, 0}); }, false},
        {"another scale", [](RectTransformSnapshot& s) { s.SetLocalScale({2, 3, 2}); }, false},
        {"a negative zero", [](RectTransformSnapshot& s) { s.SetPivot({-0.0f, 1}); }, true},
    };
    for (const Case& c : cases)
    {
        auto other = Layout();
        c.change(*other);
        EXPECT_EQ(layout->Equals(other.get()), c.equal) << c.name;
        // Hashes are compared for equal snapshots alone, because unequal ones are allowed to
        // collide.
        if (c.equal)
        {
            EXPECT_EQ(layout->GetHashCode(), other->GetHashCode()) << c.name;
        }
    }

    // Returns a new object each time, so the comparison below has to look at the components and
    // cannot succeed by identity.
    auto nanRotation = [] {
        auto snapshot = Layout();
        snapshot->SetRotation({kNaN, 0, kNaN, 1});
        return snapshot;
    };
    EXPECT_TRUE(nanRotation()->Equals(nanRotation().get()));
    EXPECT_EQ(nanRotation()->GetHashCode(), nanRotation()->GetHashCode());

    auto nanPosition = Layout();
    nanPosition->SetAnchoredPosition({kNaN, 0, 0});
    // The snapshot overload compares components, and a NaN in the position is not equal to itself.
    EXPECT_FALSE(nanPosition->Equals(nanPosition.get()));
    const Engine::Object* asObject = nanPosition.get();
    // Through the object overload the same instance is equal before its components are looked at.
    EXPECT_TRUE(nanPosition->Equals(asObject));

    auto derived = MakeObject<DerivedSnapshot>();
    const Engine::Object* derivedObject = derived.get();
    // The cast selects the snapshot overload, which ignores the runtime type, so two default
    // layouts are equal. The object overload on the next line rejects the derived type.
    EXPECT_TRUE(MakeObject<RectTransformSnapshot>()->Equals(static_cast<const RectTransformSnapshot*>(derived.get())));
    EXPECT_FALSE(MakeObject<RectTransformSnapshot>()->Equals(derivedObject));
    // A bare nullptr would fit both overloads, so the casts name the one to call.
    EXPECT_FALSE(layout->Equals(static_cast<const RectTransformSnapshot*>(nullptr)));
    EXPECT_FALSE(layout->Equals(static_cast<const Engine::Object*>(nullptr)));

    TransformSnapshot placement({1, 2, 3}, {kNaN, 0, 0, 1}, {1, 1, 1});
    TransformSnapshot same({1, 2, 3}, {kNaN, 0, 0, 1}, {1, 1, 1});
    EXPECT_TRUE(placement.Equals(&same));
    EXPECT_EQ(placement.GetHashCode(), same.GetHashCode());
    // The address has the snapshot's own type, so this calls the component comparison and not the
    // identity check.
    TransformSnapshot nanPlaced({kNaN, 2, 3}, Quaternion::identity(), {1, 1, 1});
    EXPECT_FALSE(nanPlaced.Equals(&nanPlaced));
}

TEST_F(SnapshotTest, SnapshotsAreReadUnderTheirCurrentAndFormerNames)
{
    Engine::TypeRegistry registry;
    Engine::AssetDatabase database(dataFolder(), &registry);
    Engine::AssetLoadContext context(database, registry, "views/State.json", nullptr);

    RectTransformSnapshot older;
    // "_Position" and "_Scale" are the former names of "_AnchoredPosition" and "_LocalScale".
    context.ReadFieldsOf(older, Engine::Json{{"_Position", {{"x", 1}, {"y", 2}, {"z", 3}}},
                                             {"_Scale", {{"x", 2}, {"y", 2}, {"z", 2}}},
                                             {"_SizeDelta", {{"x", 10}, {"y", 20}}},
                                             {"_Rotation", {{"x", 0}, {"y", 0}, {"z", 0.5}, {"w", 0.5}}}});
    EXPECT_EQ(older.AnchoredPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(older.LocalScale(), Vector3(2, 2, 2));
    EXPECT_EQ(older.SizeDelta(), Vector2(10, 20));
    // (0, 0, 0.5, 0.5) is not of unit length, so a w still at 0.5 shows that reading does not
    // normalise it.
    EXPECT_EQ(older.Rotation().w, 0.5f);

    RectTransformSnapshot current;
    // A component missing from a vector that is present becomes 0, even in the scale, whose
    // default is one: {"x": 3} reads as (3, 0, 0).
    context.ReadFieldsOf(current, Engine::Json{{"_AnchoredPosition", {{"x", 4}}}, {"_LocalScale", {{"x", 3}}}});
    EXPECT_EQ(current.AnchoredPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(current.LocalScale(), Vector3(3, 0, 0));

    TransformSnapshot placement;
    context.ReadFieldsOf(placement, Engine::Json{{"position", {{"x", 1}, {"y", 2}, {"z", 3}}}});
    EXPECT_EQ(placement.Position(), Vector3(1, 2, 3));
    // A field that is absent altogether keeps its default, and the check below shows that this is
    // not recorded as an error.
    EXPECT_TRUE(placement.Rotation() == Quaternion::identity());
    EXPECT_FALSE(context.HasErrors());
}

TEST_F(SnapshotTest, MorphingTweensEveryPropertyTogetherToTheSnapshot)
{
    Ptr<RectTransform> target = Rect("Target", 0);
    target->SetSizeDelta({20, 20});
    auto snapshot = Layout();
    Ptr<Engine::Sequence> sequence = RectTransformSnapshotExtensions::DOMorph(target, snapshot, 1.0f);
    // Seven tweens of one second joined together still last one second.
    EXPECT_EQ(sequence->ChildCount(), 7);
    EXPECT_FLOAT_EQ(sequence->Duration(), 1.0f);

    Engine::TweenManager::Update(0.0f); // starts the sequence
    Engine::TweenManager::Update(0.5f);
    // The width runs from 20 to 80. The test asks for a value strictly between them and not for
    // 50, so it holds for easings other than linear.
    const Vector2 halfway = target->sizeDelta();
    EXPECT_GT(halfway.x, 20.0f);
    EXPECT_LT(halfway.x, 80.0f);

    // Brings the total to 1.1 seconds, past the duration of 1, so rounding cannot leave the
    // sequence just short of its end.
    Engine::TweenManager::Update(0.6f);
    EXPECT_TRUE(sequence->IsComplete());
    ExpectNear(Vector2(12, -8), target->anchoredPosition());
    ExpectNear(snapshot->SizeDelta(), target->sizeDelta());
    ExpectNear(snapshot->AnchorMin(), target->anchorMin());
    ExpectNear(snapshot->AnchorMax(), target->anchorMax());
    ExpectNear(snapshot->Pivot(), target->pivot());
    ExpectNear(snapshot->LocalScale(), target->localScale());
    EXPECT_LT(Quaternion::Angle(target->rotation(), snapshot->Rotation()), 0.01f);

    EXPECT_THROW(RectTransformSnapshotExtensions::DOMorph(target, nullptr, 1.0f), Engine::ArgumentNullException);
}

TEST_F(SnapshotTest, MorphingADestroyedRectangleTouchesNothing)
{
    Ptr<RectTransform> target = Rect("Target", 0);
    Ptr<Engine::Sequence> sequence = RectTransformSnapshotExtensions::DOMorph(target, Layout(), 1.0f);
    // Starts the tweens while the rectangle still exists, so the destruction below happens in
    // mid-morph.
    Engine::TweenManager::Update(0.0f);
    // The test's own pointer outlives this call, so a weak pointer could still be locked; the
    // setter's IsAlive check is what tells that the rectangle is destroyed.
    Engine::DestroyImmediate(target->gameObject());
    EXPECT_NO_THROW(Engine::TweenManager::Update(2.0f));
    // The tween manager is shared between tests, so nothing may be left running in it.
    Engine::TweenManager::KillAll();
}

} // namespace
} // namespace Vesk::DataStructures
