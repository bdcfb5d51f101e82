#pragma once

#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/UIVertex.h"

namespace Engine
{
class CanvasMeshBuilder;
class Material;
class Mesh;
class Texture;
} // namespace Engine

namespace Vesk::CustomUI
{

/// One triangle of a mesh on its way into a canvas: its vertex indices, its depth (the sum of the three z) and its
/// face normal (v2 − v1) × (v3 − v1).
struct Triangle
{
    int v1 = 0;
    int v2 = 0;
    int v3 = 0;
    float z = 0.0f;
    Engine::Vector3 normal;
};

/// Feeds meshes to a canvas mesh renderer: the triangles of each mesh moved into the canvas, farthest first, without
/// the faces that point away from the viewer.
class ACanvasMeshProvider : public Engine::MonoBehaviour
{
public:
    /// One front-facing triangle's depth and its place in `TempTriangles`, as the depth sort moves it.
    struct DepthEntry
    {
        float z = 0.0f;
        int index = 0;
    };

    /// The texture-coordinate channel read from meshes.
    int UVChannel = 0;

    /// The material the meshes are drawn with.
    virtual Engine::Ptr<Engine::Material> Material() const = 0;
    /// The main texture of `Material` (null without one).
    Engine::Ptr<Engine::Texture> GetMainTexture() const;
    /// Adds the provider's meshes to `builder`, moved by `transformation` and tinted by `tint`.
    virtual void OnPopulateMesh(Engine::CanvasMeshBuilder& builder, const Engine::Matrix4x4& transformation,
                                const Engine::Matrix4x4& normalTransformation, Engine::Color tint) = 0;

protected:
    /// Sets the draw colour: the tint times the material's "_Color" when it has one.
    void SetDrawColor(Engine::Color tint);
    /// Adds one mesh in the draw colour.
    void AddMesh(Engine::CanvasMeshBuilder& builder, const Engine::Mesh& mesh, const Engine::Matrix4x4& transformation,
                 const Engine::Matrix4x4& normalTransformation) const;

    // Scratch buffers shared by every provider: providers run one after another on the main thread.
    static std::vector<Engine::Vector3> TempVertices;
    static std::vector<Engine::Vector3> TempNormals;
    static std::vector<Engine::Vector4> TempTangents;
    static std::vector<Engine::Vector2> TempUVs;
    static std::vector<int> TempIndices;
    static std::vector<Triangle> TempTriangles;
    static std::vector<DepthEntry> TempOrder;
    static std::vector<DepthEntry> TempOrderScratch;
    static Engine::UIVertex TempVert;
    static Engine::Ptr<Engine::Mesh> TempMesh;
};

} // namespace Vesk::CustomUI
