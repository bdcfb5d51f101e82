/*
 * Supplies meshes to a canvas from four kinds of source. Each OnPopulateMesh returns without
 * adding anything when its source is missing, and otherwise calls SetDrawColor and then AddMesh
 * from the base class. That order matters, because AddMesh copies the colour out of the shared
 * TempVert, which still holds the previous provider's colour until it is set.
 */
#include "ui/widgets/canvasmesh/CanvasMeshProviders.h"

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Vesk::CustomUI
{

void CanvasMeshProvider::OnPopulateMesh(Engine::CanvasMeshBuilder& builder, const Engine::Matrix4x4& transformation,
                                        const Engine::Matrix4x4& normalTransformation, Engine::Color tint)
{
    if (_mesh == nullptr)
        return;
    SetDrawColor(tint);
    AddMesh(builder, *_mesh, transformation, normalTransformation);
}

void CanvasMultiMeshProvider::OnPopulateMesh(Engine::CanvasMeshBuilder& builder,
                                             const Engine::Matrix4x4& transformation,
                                             const Engine::Matrix4x4& normalTransformation, Engine::Color tint)
{
    if (!Engine::IsAlive(_templateToRender))
        return;
    // Set once for the whole template: all parts share the one material and tint.
    SetDrawColor(tint);
    for (const auto& filter : _templateToRender->GetComponentsInChildren<Engine::MeshFilter>(true))
    {
        if (filter->sharedMesh() == nullptr)
            continue;
        const auto part = filter->transform()->localToWorldMatrix();
        // The part's matrix acts first, so a vertex goes from the filter's own space to world
        // space and then into the canvas. AddMesh sorts by depth within one submesh, so the parts
        // themselves overlap in the order of the filters.
        AddMesh(builder, *filter->sharedMesh(), transformation * part, normalTransformation * part);
    }
}

Engine::Ptr<Engine::Material> CanvasSceneMeshProvider::Material() const
{
    return _meshRenderer == nullptr ? nullptr : _meshRenderer->sharedMaterial();
}

void CanvasSceneMeshProvider::OnPopulateMesh(Engine::CanvasMeshBuilder& builder,
                                             const Engine::Matrix4x4& transformation,
                                             const Engine::Matrix4x4& normalTransformation, Engine::Color tint)
{
    if (!Engine::IsAlive(_meshFilter) || _meshFilter->sharedMesh() == nullptr)
        return;
    SetDrawColor(tint);
    AddMesh(builder, *_meshFilter->sharedMesh(), transformation, normalTransformation);
}

void CanvasSceneMeshProvider::Reset()
{
    _meshFilter = GetComponent<Engine::MeshFilter>();
    _meshRenderer = GetComponent<Engine::MeshRenderer>();
}

Engine::Ptr<Engine::Material> CanvasSkinnedMeshProvider::Material() const
{
    return _meshRenderer == nullptr ? nullptr : _meshRenderer->sharedMaterial();
}

void CanvasSkinnedMeshProvider::OnPopulateMesh(Engine::CanvasMeshBuilder& builder,
                                               const Engine::Matrix4x4& transformation,
                                               const Engine::Matrix4x4& normalTransformation, Engine::Color tint)
{
    if (!Engine::IsAlive(_meshRenderer))
        return;
    // Created at first use and then shared by all skinned providers. Its content lasts until the
    // next bake, so it has to be added to the builder within this call.
    if (TempMesh == nullptr)
        TempMesh = std::make_shared<Engine::Mesh>("CanvasSkinnedMesh");
    _meshRenderer->BakeMesh(TempMesh);
    const auto scale = _meshRenderer->transform()->lossyScale();
    // A zero scale has no inverse, so that axis is left as it is: a scale of (2, 4, 0) gives the
    // factors (0.5, 0.25, 1).
    const auto safe = [](float value) { return value == 0.0f ? 1.0f : 1.0f / value; };
    const auto unscale = Engine::Matrix4x4::Scale({safe(scale.x), safe(scale.y), safe(scale.z)});
    SetDrawColor(tint);
    // The unscaling acts before the canvas matrix: with a scale of 2, a baked x of 3 enters it as
    // 1.5.
    AddMesh(builder, *TempMesh, transformation * unscale, normalTransformation);
}

void CanvasSkinnedMeshProvider::Reset() { _meshRenderer = GetComponent<Engine::SkinnedMeshRenderer>(); }

} // namespace Vesk::CustomUI
