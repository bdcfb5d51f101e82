/*
 * Checks helpers that destroy, move and enumerate children, reset placement, look up the
 * surrounding canvas and report transform changes. Tests build small trees whose children are
 * named by index, so a list of names shows both which children remain and in what order. Deferred
 * destruction and change signals take effect when the engine is stepped, so those tests look at
 * the state before and after a step. World positions are chosen so that keeping world placement
 * and keeping local placement give different numbers.
 */
#include "core/extensions/TransformExtensions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/extensions/tests/SceneTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/scene/Lifetime.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/Canvas.h"

namespace Vesk::Core::ExtensionMethods
{
namespace
{

using namespace Testing;
using namespace TransformExtensions;
using Engine::GameObject;
using Engine::Ptr;
using Engine::Transform;
using Engine::Vector3;

class TransformExtensionsTest : public Engine::EngineFixture
{
protected:
    /// Root with children named "0" .. count-1.
    Ptr<GameObject> ParentWithChildren(int count)
    {
        auto parent = MakeObject("Parent");
        for (int i = 0; i < count; ++i)
            MakeObject(std::to_string(i), parent);
        return parent;
    }

    // Reads the names through GetChildren, so tests comparing names depend on that walk as well.
    static std::vector<std::string> ChildNames(const Ptr<GameObject>& parent)
    {
        std::vector<std::string> names;
        for (const Ptr<Transform>& child : GetChildren(parent->transform()))
            names.push_back(child->Name());
        return names;
    }
};

void ExpectNear(Vector3 expected, Vector3 actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-4f);
    EXPECT_NEAR(expected.y, actual.y, 1e-4f);
    EXPECT_NEAR(expected.z, actual.z, 1e-4f);
}

TEST_F(TransformExtensionsTest, DestroyChildrenImmediateKeepsOnlyTheExcluded)
{
    auto parent = ParentWithChildren(6);
    std::vector<Ptr<GameObject>> excluded;
    // Every second child is spared, so survivors and victims alternate. A loop that skipped a
    // sibling after each removal would show up in the names.
    for (int i = 0; i < 6; i += 2)
        excluded.push_back(parent->transform()->childObjects()[static_cast<size_t>(i)]);
    DestroyChildrenImmediate(parent->transform(), excluded);
    EXPECT_EQ((std::vector<std::string>{"0", "2", "4"}), ChildNames(parent));
    // Without an exclusion list the three survivors go as well.
    DestroyChildrenImmediate(parent->transform());
    EXPECT_EQ(0, parent->transform()->childCount());
}

TEST_F(TransformExtensionsTest, DestroyChildrenWaitsForTheEndOfTheFrameWhilePlaying)
{
    auto parent = ParentWithChildren(3);
    auto keep = parent->transform()->childObjects()[1];
    // Both handles are taken before the call, so the doomed object can still be asked whether it
    // is alive after its removal.
    auto doomed = parent->transform()->childObjects()[0];
    std::vector<Ptr<GameObject>> excluded = {keep};
    DestroyChildren(parent->transform(), excluded);
    // Destruction is deferred while playing: the object outlives the call and is gone after the
    // next step.
    EXPECT_TRUE(Engine::IsAlive(doomed));
    Step();
    EXPECT_FALSE(Engine::IsAlive(doomed));
    EXPECT_EQ((std::vector<std::string>{"1"}), ChildNames(parent));
}

TEST_F(TransformExtensionsTest, ReParentChildrenMovesThemInOrderKeepingWorldPlacement)
{
    auto parent = ParentWithChildren(3);
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->GetChild(1)->SetLocalPosition({1, 2, 3});
    auto target = MakeObject("Target");
    target->transform()->SetPosition({-5, 0, 0});

    // Child 1 stands at (10, 0, 0) + (1, 2, 3) = (11, 2, 3) in the world and must stay there
    // although the new parent is at -5.
    ReParentChildren(parent->transform(), target->transform(), true);
    EXPECT_EQ(0, parent->transform()->childCount());
    EXPECT_EQ((std::vector<std::string>{"0", "1", "2"}), ChildNames(target));
    ExpectNear({11, 2, 3}, target->transform()->GetChild(1)->position());

    // Passing false keeps the local position instead. Under the target it was 11 - (-5) = 16, so
    // below a parent at 10 the child ends at x = 26.
    ReParentChildren(target->transform(), parent->transform(), false);
    ExpectNear({26, 2, 3}, parent->transform()->GetChild(1)->position());
}

TEST_F(TransformExtensionsTest, ReParentChildrenOntoItselfOrADescendantIsRefused)
{
    auto parent = ParentWithChildren(2);
    // Placed under child 1, so the targets tried below are the parent itself, a direct child and a
    // deeper descendant. Accepting one of them would make a cycle in the tree.
    auto grandchild = MakeObject("Grandchild", parent->transform()->childObjects()[1]);
    for (const Ptr<Transform>& target :
         {parent->transform(), parent->transform()->GetChild(0), grandchild->transform()})
    {
        // Cleared in each round, so a message from an earlier target cannot satisfy the check for
        // this one.
        log().Clear();
        ReParentChildren(parent->transform(), target, true);
        EXPECT_EQ((std::vector<std::string>{"0", "1"}), ChildNames(parent)) << target->Name();
        EXPECT_TRUE(log().ContainsFragment("onto itself or one of its descendants")) << target->Name();
    }
    // Null moves the children to the scene's roots.
    ReParentChildren(parent->transform(), nullptr, true);
    EXPECT_EQ(0, parent->transform()->childCount());
}

TEST_F(TransformExtensionsTest, GetChildrenFollowsChangesDuringTheWalk)
{
    auto parent = ParentWithChildren(2);
    auto children = GetChildren(parent->transform());
    std::vector<std::string> seen;
    // The sequence reads the children while it is walked and takes no snapshot, so an object added
    // during the first round is still reached at the end.
    for (const Ptr<Transform>& child : children)
    {
        seen.push_back(child->Name());
        if (seen.size() == 1)
            MakeObject("late", parent);
    }
    EXPECT_EQ((std::vector<std::string>{"0", "1", "late"}), seen);
    // A fresh walk starts again at index 0.
    EXPECT_EQ(3, children.Count());
}

TEST_F(TransformExtensionsTest, ResetsClearWorldOrLocalPlacement)
{
    auto parent = MakeObject("Parent");
    // The parent is moved and turned so that clearing world placement and clearing local placement
    // lead to different results.
    parent->transform()->SetPosition({5, 5, 5});
    parent->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    auto child = MakeObject("Child", parent);
    child->transform()->SetLocalPosition({1, 1, 1});
    child->transform()->SetLocalScale({3, 3, 3});

    Reset(child->transform());
    ExpectNear(Vector3::zero(), child->transform()->position());
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
    // Squaring it accepts both.
    EXPECT_NEAR(1.0f,
                Engine::Quaternion::Dot(Engine::Quaternion::identity(), child->transform()->rotation()) *
                    Engine::Quaternion::Dot(Engine::Quaternion::identity(), child->transform()->rotation()),
                1e-5f);
    ExpectNear(Vector3::one(), child->transform()->localScale());

    child->transform()->SetLocalPosition({1, 1, 1});
    // Clearing the local position puts the child on its parent at (5, 5, 5), unlike the world
    // reset above, which moved it to the origin.
    ResetLocal(child->transform());
    ExpectNear(Vector3::zero(), child->transform()->localPosition());
    ExpectNear(Vector3(5, 5, 5), child->transform()->position());
    ExpectNear(Vector3::one(), child->transform()->localScale());
}

TEST_F(TransformExtensionsTest, CanvasPositionAndCameraComeFromTheNearestActiveCanvas)
{
    auto canvasObject = MakeObject("Canvas");
    canvasObject->AddComponent<Engine::RectTransform>();
    auto canvas = canvasObject->AddComponent<Engine::Canvas>();
    canvasObject->transform()->SetPosition({100, 50, 0});
    auto element = MakeObject("Element", canvasObject);
    auto rect = element->AddComponent<Engine::RectTransform>();
    rect->SetPosition({130, 70, 0});

    // The result is relative to the canvas: (130, 70) - (100, 50) = (30, 20). An object outside a
    // canvas gets zero.
    ExpectNear({30, 20, 0}, GetCanvasPosition(rect));
    ExpectNear(Vector3::zero(), GetCanvasPosition(MakeObject("Loose")->transform()));

    auto cameraComponent = MakeObject("Camera")->AddComponent<Engine::Camera>();
    // Starts out filled, so the null after the failed lookup shows that the output is cleared.
    Ptr<Engine::Camera> camera = cameraComponent;
    EXPECT_FALSE(TryGetCanvasCamera(rect, camera)) << "the canvas has no camera";
    EXPECT_EQ(nullptr, camera);
    canvas->SetWorldCamera(cameraComponent);
    EXPECT_TRUE(TryGetCanvasCamera(rect, camera));
    EXPECT_EQ(cameraComponent, camera);
    // A null transform is answered with false, and the camera found just before is wiped from the
    // output.
    EXPECT_FALSE(TryGetCanvasCamera(nullptr, camera));
    EXPECT_EQ(nullptr, camera);
    auto looseRect = MakeObject("LooseRect")->AddComponent<Engine::RectTransform>();
    EXPECT_FALSE(TryGetCanvasCamera(looseRect, camera));
}

TEST_F(TransformExtensionsTest, ChangeListenersShareOneHiddenMonitor)
{
    auto object = MakeObject("Watched");
    Ptr<Transform> transform = object->transform();
    std::vector<Transform*> heard;
    // Kept in a variable because the same listener has to be handed over again to unregister it.
    ChangeSignalListener first = [&heard](const Ptr<Transform>& changed) { heard.push_back(changed.get()); };
    int secondCalls = 0;
    ChangeSignalListener second = [&secondCalls](const Ptr<Transform>&) { ++secondCalls; };

    UnregisterChangeSignalListener(transform, first);
    EXPECT_EQ(nullptr, object->GetComponent<Utils::TransformChangeMonitor>()) << "unregistering adds nothing";
    RegisterChangeSignalListener(transform, first);
    // The second registration must reuse the monitor component added by the first.
    RegisterChangeSignalListener(transform, second);
    auto monitors = object->GetComponents<Utils::TransformChangeMonitor>();
    ASSERT_EQ(1u, monitors.size());
    EXPECT_EQ(60, static_cast<int>(monitors[0]->hideFlags()));

    Step(); // a new transform starts out changed
    heard.clear();
    secondCalls = 0;
    Step();
    EXPECT_TRUE(heard.empty());
    // Two moves within one frame are reported as one change, so each listener hears a single call
    // after the step.
    transform->SetPosition({1, 2, 3});
    transform->SetPosition({4, 5, 6});
    Step();
    EXPECT_EQ((std::vector<Transform*>{transform.get()}), heard);
    EXPECT_EQ(1, secondCalls);

    // Removing one listener leaves the other connected: the next move keeps the first at 1 entry
    // and brings the second to 2 calls.
    UnregisterChangeSignalListener(transform, first);
    transform->SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(1u, heard.size());
    EXPECT_EQ(2, secondCalls);
}

} // namespace
} // namespace Vesk::Core::ExtensionMethods
