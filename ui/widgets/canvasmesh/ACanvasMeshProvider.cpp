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
Engine::UIVertex ACanvasMeshProvider::TempVert;
Engine::Ptr<Engine::Mesh> ACanvasMeshProvider::TempMesh;

namespace
{
template <class T> void PadTo(std::vector<T>& list, size_t count)
{
    if (list.size() < count)
        list.resize(count, T{});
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
    const int baseIndex = builder.currentVertCount();
    mesh.GetVertices(TempVertices);
    mesh.GetNormals(TempNormals);
    mesh.GetTangents(TempTangents);
    mesh.GetUVs(UVChannel, TempUVs);
    const size_t count = TempVertices.size();
    PadTo(TempNormals, count);
    PadTo(TempTangents, count);
    PadTo(TempUVs, count);

    for (size_t i = 0; i < count; ++i)
    {
        TempVertices[i] = transformation.MultiplyPoint3x4(TempVertices[i]);
        TempNormals[i] = normalTransformation.MultiplyVector(TempNormals[i]);
        const auto tangent = transformation.MultiplyVector(Engine::Vector3(TempTangents[i]));
        TempTangents[i] = {tangent.x, tangent.y, tangent.z, TempTangents[i].w};
    }
    auto vertex = TempVert;
    for (size_t i = 0; i < count; ++i)
    {
        vertex.position = {TempVertices[i].x, TempVertices[i].y, 0.0f};
        vertex.normal = TempNormals[i];
        vertex.tangent = TempTangents[i];
        vertex.uv0 = Engine::Vector4(TempUVs[i]);
        builder.AddVert(vertex);
    }

    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh)
    {
        mesh.GetIndices(TempIndices, subMesh);
        TempTriangles.clear();
        for (size_t i = 0; i + 2 < TempIndices.size(); i += 3)
        {
            Triangle triangle{TempIndices[i], TempIndices[i + 1], TempIndices[i + 2], 0.0f, {}};
            const auto& a = TempVertices[static_cast<size_t>(triangle.v1)];
            const auto& b = TempVertices[static_cast<size_t>(triangle.v2)];
            const auto& c = TempVertices[static_cast<size_t>(triangle.v3)];
            triangle.z = a.z + b.z + c.z;
            triangle.normal = Engine::Vector3::Cross(b - a, c - a);
            TempTriangles.push_back(triangle);
        }
        // Painter's order: the canvas draws without a depth test, so far triangles go first.
        std::stable_sort(TempTriangles.begin(), TempTriangles.end(),
                         [](const Triangle& left, const Triangle& right) { return left.z > right.z; });
        for (const auto& triangle : TempTriangles)
            if (triangle.normal.z <= 0.0f)
                builder.AddTriangle(baseIndex + triangle.v1, baseIndex + triangle.v2, baseIndex + triangle.v3);
    }
}

} // namespace Vesk::CustomUI
