/*
 * Drives the monitor through whole engine frames with Step and records each dispatched transform
 * in seen. The fixture uses up the dispatch that a new transform causes, so its tests begin with
 * an empty record; they then change the transform, step and count. The registration test stands
 * apart and works on a registry of its own.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/utilities/TransformChangeMonitor.h"
#include "core/utilities/UtilityTypes.h"
#include "platform/reflection/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"

using Engine::GameObject;
using Engine::Ptr;
using Engine::Transform;
using Engine::Vector3;
using Vesk::Core::Utils::TransformChangeMonitor;

namespace
{

class TransformChangeMonitorTest : public Engine::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        object = GameObject::Create("Watched");
        monitor = object->AddComponent<TransformChangeMonitor>();
        monitor->TransformChanged().AddListener(TransformChangeMonitor::ChangedSignal::Callback(
            [this](Ptr<Transform> changed) { seen.push_back(changed); }));
        Step(1); // the flag of a new transform starts set
        seen.clear();
    }

    Ptr<GameObject> object;
    Ptr<TransformChangeMonitor> monitor;
    std::vector<Ptr<Transform>> seen;
};

} // namespace

TEST_F(TransformChangeMonitorTest, DispatchesOncePerChangedFrameWithTheTransform)
{
    // A frame without changes comes first, to show that the earlier dispatch cleared the flag.
    Step(1);
    EXPECT_TRUE(seen.empty());

    // Three changes before one Step set the same flag, so a single dispatch must follow.
    object->transform()->SetPosition(Vector3(1, 0, 0));
    object->transform()->SetPosition(Vector3(2, 0, 0));
    object->transform()->SetLocalScale(Vector3(2, 2, 2));
    Step(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], object->transform());
    EXPECT_FALSE(object->transform()->hasChanged());

    Step(2);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TransformChangeMonitorTest, AMoveByAListenerDoesNotCountForTheNextFrame)
{
    // Runs during the dispatch, so its Translate sets the flag again; the monitor's clearing
    // afterwards wipes that out and the second Step stays silent. The move itself remains: (5, 0,
    // 0) plus (0, 1, 0) gives (5, 1, 0).
    monitor->TransformChanged().AddListener(TransformChangeMonitor::ChangedSignal::Callback(
        [](Ptr<Transform> changed) { changed->Translate(Vector3(0, 1, 0)); }));
    object->transform()->SetPosition(Vector3(5, 0, 0));
    Step(1);
    EXPECT_EQ(seen.size(), 1u);
    Step(1);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(object->transform()->position(), Vector3(5, 1, 0));
}

TEST_F(TransformChangeMonitorTest, AParentMoveCountsAndADestroyedMonitorIsSilent)
{
    auto parent = GameObject::Create("Parent");
    // Attaching to a parent may count as a change itself, so a frame is run and the record emptied
    // before the move under test.
    object->transform()->SetParent(parent->transform());
    Step(1);
    seen.clear();

    parent->transform()->SetPosition(Vector3(0, 0, 3));
    Step(1);
    EXPECT_EQ(seen.size(), 1u);

    // seen still holds the entry from the parent's move, so a final size of 1 means nothing came
    // after the destruction. The Step before the next move gives the destruction a frame to take
    // effect.
    Engine::Destroy(monitor);
    Step(1);
    object->transform()->SetPosition(Vector3(9, 9, 9));
    Step(1);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(TransformChangeMonitorTest, TheSignalIsMadeOnceAndKept)
{
    // Needs a fresh component, as SetUp already made the signal of the fixture's monitor.
    auto other = GameObject::Create("Other")->AddComponent<TransformChangeMonitor>();
    auto& first = other->TransformChanged();
    EXPECT_EQ(&first, &other->TransformChanged());
}

TEST(TransformChangeMonitorRegistration, TheComponentIsRegisteredWithAFactory)
{
    Engine::TypeRegistry registry;
    Engine::ModuleInfo module;
    module.Name = "core";
    registry.AddModule(module);
    Vesk::Core::Utils::RegisterUtilityTypes(registry);
    const auto* info = registry.Find("Vesk.Core.Utils.TransformChangeMonitor");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->HasDefaultConstructor());
}
