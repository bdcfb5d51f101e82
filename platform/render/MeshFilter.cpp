#include "platform/render/MeshFilter.h"

#include "platform/render/Mesh.h"

namespace Engine
{

MeshFilter::MeshFilter() = default;

MeshFilter::~MeshFilter() = default;

void MeshFilter::SetSharedMesh(Ptr<Mesh> mesh)
{
    _sharedMesh = std::move(mesh);
    _ownMesh = false;
}

Ptr<Mesh> MeshFilter::mesh()
{
    if (!_ownMesh || _sharedMesh == nullptr)
    {
        auto copy = MakeObject<Mesh>(_sharedMesh ? _sharedMesh->Name() + " Instance" : std::string());
        if (_sharedMesh)
            copy->CopyFrom(*_sharedMesh);
        _sharedMesh = std::move(copy);
        _ownMesh = true;
    }
    return _sharedMesh;
}

void MeshFilter::SetMesh(Ptr<Mesh> mesh)
{
    _sharedMesh = std::move(mesh);
    _ownMesh = _sharedMesh != nullptr;
}

} // namespace Engine
