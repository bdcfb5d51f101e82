/*
 * Checks that a BoundsProvider's world box is refreshed by local changes and not by movement, that
 * TryGetBounds returns that box, and that auto-detection measures a hierarchy without its own
 * offset.
 */
#include <gtest/gtest.h>

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "presentation/render/BoundsProvider.h"
#include "presentation/render/prerendering/PrerenderBounds.h"

namespace BoundsProviderTestSupport
{

using namespace Engine;
using Vesk::Render::BoundsProvider;

using BoundsProviderTest = EngineFixture;

TEST_F(BoundsProviderTest, TheWorldBoxFollowsOnlyLocalChanges)
{
    auto object = GameObject::Create("Item");
    object->transform()->SetPosition({10, 0, 0});
    auto provider = object->AddComponent<BoundsProvider>();
    // Local centre (0, 1, 0) plus position (10, 0, 0) gives (10, 1, 0); that result stays after
    // the move to x = 20.
    provider->SetLocalBounds(Bounds({0, 1, 0}, {2, 2, 2}));
    EXPECT_EQ(provider->Bounds().center(), (Vector3{10, 1, 0}));
    object->transform()->SetPosition({20, 0, 0});
    EXPECT_EQ(provider->Bounds().center(), (Vector3{10, 1, 0})) << "moving does not recompute";

    Bounds found;
    EXPECT_TRUE(Vesk::Render::Prerendering::TryGetBounds(object->transform(), found));
    EXPECT_EQ(found.center(), (Vector3{10, 1, 0})) << "the provider is preferred";
    // The variable still holds the provider's box here, so the zero size shows that a failed call
    // clears it.
    EXPECT_FALSE(Vesk::Render::Prerendering::TryGetBounds(GameObject::Create("Empty")->transform(), found));
    EXPECT_EQ(found.size(), Vector3::zero());
}

TEST_F(BoundsProviderTest, AutoDetectMeasuresTheRenderersUntransformed)
{
    auto parent = GameObject::Create("Parent");
    auto object = GameObject::Create("Item", parent->transform());
    // An offset that would show up as x = 5 in the measured centre if the transform were included.
    object->transform()->SetLocalPosition({5, 0, 0});
    auto part = GameObject::Create("Part", object->transform());
    auto mesh = Mesh::CreateAsset("Box");
    // Spans x from -1 to 1 and y from 0 to 2: centre (0, 1, 0), size (2, 2, 0).
    mesh->SetVertices({{-1, 0, 0}, {1, 2, 0}});
    part->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    part->AddComponent<MeshRenderer>();
    auto provider = object->AddComponent<BoundsProvider>();
    provider->AutoDetectBounds();
    EXPECT_EQ(provider->LocalBounds().center(), (Vector3{0, 1, 0}));
    EXPECT_EQ(provider->LocalBounds().size(), (Vector3{2, 2, 0}));
    // Measuring must leave the object's parent and local position as they were.
    EXPECT_TRUE(SameObject(object->transform()->parent(), parent->transform()));
    EXPECT_EQ(object->transform()->localPosition(), (Vector3{5, 0, 0}));
}

} // namespace BoundsProviderTestSupport
