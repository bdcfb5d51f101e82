/*
 * Finds the mesh behind a renderer: a skinned renderer holds it itself, a mesh renderer gets it
 * from the MeshFilter beside it, and other kinds fail.
 */
#include "utils/extensions/RendererExtensions.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace Vesk::ExtensionMethods::RendererExtensions
{

bool TryGetMesh(const Engine::Ptr<Engine::Renderer>& renderer, Engine::Ptr<Engine::Mesh>& mesh)
{
    // Cleared first, so each failing path leaves null and not the caller's old mesh.
    mesh = nullptr;
    if (!Engine::IsAlive(renderer))
        return false;
    if (const auto skinned = std::dynamic_pointer_cast<Engine::SkinnedMeshRenderer>(renderer))
    {
        // The mesh is passed on unchecked: true means that a source was found, not that the mesh
        // is non-null.
        mesh = skinned->sharedMesh();
        return true;
    }
    if (std::dynamic_pointer_cast<Engine::MeshRenderer>(renderer) == nullptr)
        return false;
    Engine::Ptr<Engine::MeshFilter> filter;
    if (!renderer->TryGetComponent(filter) || !Engine::IsAlive(filter))
        return false;
    mesh = filter->sharedMesh();
    return true;
}

} // namespace Vesk::ExtensionMethods::RendererExtensions
