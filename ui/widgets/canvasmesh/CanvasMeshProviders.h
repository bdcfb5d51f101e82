#pragma once

// The providers of canvas meshes: a mesh asset, the meshes of an object template, a scene mesh, a skinned mesh.

#include "ui/widgets/canvasmesh/ACanvasMeshProvider.h"

namespace Engine
{
class GameObject;
class MeshFilter;
class MeshRenderer;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Vesk::CustomUI
{

/// Adds its one mesh asset.
class CanvasMeshProvider : public ACanvasMeshProvider
{
public:
    Engine::Ptr<Engine::Mesh> _mesh;
    Engine::Ptr<Engine::Material> _material;

    Engine::Ptr<Engine::Material> Material() const override { return _material; }
    void OnPopulateMesh(Engine::CanvasMeshBuilder& builder, const Engine::Matrix4x4& transformation,
                        const Engine::Matrix4x4& normalTransformation, Engine::Color tint) override;
};

/// Adds the shared mesh of every mesh filter under an object template's root, each placed as in the template.
class CanvasMultiMeshProvider : public ACanvasMeshProvider
{
public:
    Engine::Ptr<Engine::GameObject> _templateToRender;
    Engine::Ptr<Engine::Material> _material;

    Engine::Ptr<Engine::Material> Material() const override { return _material; }
    void OnPopulateMesh(Engine::CanvasMeshBuilder& builder, const Engine::Matrix4x4& transformation,
                        const Engine::Matrix4x4& normalTransformation, Engine::Color tint) override;
};

/// Adds the mesh of a scene object's mesh filter, drawn with that object's renderer's material.
class CanvasSceneMeshProvider : public ACanvasMeshProvider
{
public:
    Engine::Ptr<Engine::MeshFilter> _meshFilter;
    Engine::Ptr<Engine::MeshRenderer> _meshRenderer;

    Engine::Ptr<Engine::Material> Material() const override;
    void OnPopulateMesh(Engine::CanvasMeshBuilder& builder, const Engine::Matrix4x4& transformation,
                        const Engine::Matrix4x4& normalTransformation, Engine::Color tint) override;
    /// Takes the filter and renderer of its own object.
    void Reset();
};

/// Adds a skinned mesh baked in its current pose, without the renderer's own world scale.
class CanvasSkinnedMeshProvider : public ACanvasMeshProvider
{
public:
    Engine::Ptr<Engine::SkinnedMeshRenderer> _meshRenderer;

    Engine::Ptr<Engine::Material> Material() const override;
    void OnPopulateMesh(Engine::CanvasMeshBuilder& builder, const Engine::Matrix4x4& transformation,
                        const Engine::Matrix4x4& normalTransformation, Engine::Color tint) override;
    /// Takes the skinned renderer of its own object.
    void Reset();
};

} // namespace Vesk::CustomUI
