/*
 * Swaps meshes on a filter while keeping hold of the one to return to. Awake captures both the
 * filter and its mesh, so the filter must already carry the original when this component is added.
 * The later calls work from those two pointers, and OnDestroy drops them.
 */
#include "presentation/render/meshmodification/MeshModificationWrapper.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/Lifetime.h"

namespace Vesk::Render::MeshModification
{

void MeshModificationWrapper::Awake()
{
    _meshFilter = GetComponent<Engine::MeshFilter>();
    _originalMesh = _meshFilter != nullptr ? _meshFilter->sharedMesh() : nullptr;
}

void MeshModificationWrapper::OnDestroy()
{
    _meshFilter = nullptr;
    _originalMesh = nullptr;
}

void MeshModificationWrapper::SetModifiedMesh(const Engine::Ptr<Engine::Mesh>& mesh)
{
    if (!Engine::IsAlive(_meshFilter))
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<MeshModificationWrapper>() + "No mesh filter on " + Name());
        return;
    }
    _meshFilter->SetSharedMesh(mesh);
}

void MeshModificationWrapper::RestoreOriginalMesh(bool destroyModifiedMesh)
{
    if (!Engine::IsAlive(_meshFilter))
        return;
    const auto current = _meshFilter->sharedMesh();
    // A cached mesh may be shown by other filters too, so pass true only when this wrapper is its
    // sole user.
    if (destroyModifiedMesh && current != nullptr && current != _originalMesh)
        Engine::Destroy(current);
    _meshFilter->SetSharedMesh(_originalMesh);
}

void MeshModificationWrapper::SetNewOriginalMesh(const Engine::Ptr<Engine::Mesh>& mesh)
{
    _originalMesh = mesh;
    SetModifiedMesh(mesh);
}

} // namespace Vesk::Render::MeshModification
