#include "ui/widgets/canvasmesh/ACanvasMeshProvider.h"

#include <algorithm>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/ui/CanvasMeshBuilder.h"

namespace Vesk::CustomUI
{

std::vector<Engine::Vector3> ACanvasMeshProvider::TempVertices;
std::vector<Engine::Vector3> ACanvasMeshProvider::TempNormals;
std::vector<Engine::Vector4> ACanvasMeshProvider::TempTangents;
std::vector<Engine::Vector2> ACanvasMeshProvider::TempUVs;
std::vector<int> ACanvasMeshProvider::TempIndices;
std::vector<Triangle> ACanvasMeshProvider::TempTriangles;
std::vector<ACanvasMeshProvider::DepthEntry> ACanvasMeshProvider::TempOrder;
std::vector<ACanvasMeshProvider::DepthEntry> ACanvasMeshProvider::TempOrderScratch;
Engine::UIVertex ACanvasMeshProvider::TempVert;
Engine::Ptr<Engine::Mesh> ACanvasMeshProvider::TempMesh;

namespace
{
// A stable merge sort, farthest (largest depth) first, through a scratch list that keeps its room between frames,
// so that a mesh redrawn every frame sorts without allocating. The same order `std::stable_sort` gives.
void SortFarToNear(std::vector<ACanvasMeshProvider::DepthEntry>& entries,
                   std::vector<ACanvasMeshProvider::DepthEntry>& scratch)
{
    const size_t count = entries.size();
    scratch.resize(count);
    auto* from = entries.data();
    auto* to = scratch.data();
    for (size_t width = 1; width < count; width *= 2)
    {
        for (size_t left = 0; left < count; left += 2 * width)
        {
            const size_t middle = std::min(left + width, count);
            const size_t right = std::min(left + 2 * width, count);
            size_t a = left;
            size_t b = middle;
            size_t out = left;
            // Take from the right run only when strictly farther, so equal depths keep their order.
            while (a < middle && b < right)
                to[out++] = from[b].z > from[a].z ? from[b++] : from[a++];
            while (a < middle)
                to[out++] = from[a++];
            while (b < right)
                to[out++] = from[b++];
        }
        std::swap(from, to);
    }
    if (from != entries.data())
        std::copy(from, from + count, entries.data());
}
} // namespace

Engine::Ptr<Engine::Texture> ACanvasMeshProvider::GetMainTexture() const
{
    const auto material = Material();
    return material == nullptr ? nullptr : material->mainTexture();
}

void ACanvasMeshProvider::SetDrawColor(Engine::Color tint)
{
    const auto material = Material();
    const auto color = material != nullptr && material->HasProperty("_Color") ? tint * material->color() : tint;
    TempVert.color = Engine::Color32(color);
}

void ACanvasMeshProvider::AddMesh(Engine::CanvasMeshBuilder& builder, const Engine::Mesh& mesh,
                                  const Engine::Matrix4x4& transformation,
                                  const Engine::Matrix4x4& normalTransformation) const
{
    // The channels are read in place; only the moved positions are kept, for the depth order below.
    const int baseIndex = builder.currentVertCount();
    const auto& vertices = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& tangents = mesh.tangents();
    const auto uvs = mesh.GetUVSpan(UVChannel);
    const size_t count = vertices.size();
    TempVertices.resize(count);
    auto vertex = TempVert;
    for (size_t i = 0; i < count; ++i)
    {
        // A missing channel reads as zeros, moved like the rest.
        const auto moved = transformation.MultiplyPoint3x4(vertices[i]);
        const auto tangent = i < tangents.size() ? tangents[i] : Engine::Vector4{};
        const auto movedTangent = transformation.MultiplyVector(Engine::Vector3(tangent));
        TempVertices[i] = moved;
        vertex.position = {moved.x, moved.y, 0.0f};
        vertex.normal = normalTransformation.MultiplyVector(i < normals.size() ? normals[i] : Engine::Vector3{});
        vertex.tangent = {movedTangent.x, movedTangent.y, movedTangent.z, tangent.w};
        vertex.uv0 = Engine::Vector4(i < uvs.size() ? uvs[i] : Engine::Vector2{});
        builder.AddVert(vertex);
    }

    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh)
    {
        const auto indices = mesh.GetIndexSpan(subMesh);
        TempTriangles.clear();
        TempOrder.clear();
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
        {
            Triangle triangle{indices[i], indices[i + 1], indices[i + 2], 0.0f, {}};
            const auto& a = TempVertices[static_cast<size_t>(triangle.v1)];
            const auto& b = TempVertices[static_cast<size_t>(triangle.v2)];
            const auto& c = TempVertices[static_cast<size_t>(triangle.v3)];
            triangle.z = a.z + b.z + c.z;
            triangle.normal = Engine::Vector3::Cross(b - a, c - a);
            // Faces pointing away are dropped before the sort: a stable sort keeps the rest in the same order.
            if (triangle.normal.z <= 0.0f)
                TempOrder.push_back({triangle.z, static_cast<int>(TempTriangles.size())});
            TempTriangles.push_back(triangle);
        }
        // Painter's order: the canvas draws without a depth test, so far triangles go first.
        SortFarToNear(TempOrder, TempOrderScratch);
        for (const auto& entry : TempOrder)
        {
            const auto& triangle = TempTriangles[static_cast<size_t>(entry.index)];
            builder.AddTriangle(baseIndex + triangle.v1, baseIndex + triangle.v2, baseIndex + triangle.v3);
        }
    }
}

} // namespace Vesk::CustomUI
