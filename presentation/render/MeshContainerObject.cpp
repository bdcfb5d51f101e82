/*
 * Builds a child object with an empty mesh and a renderer for one material, and returns its mesh
 * filter, through which the caller reaches the mesh.
 */
#include "presentation/render/MeshContainerObject.h"

#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Vesk::Render
{

Engine::Ptr<Engine::MeshFilter> CreateMeshContainerObject(const Engine::Ptr<Engine::Transform>& parentTransform,
                                                          const Engine::Ptr<Engine::Material>& material)
{
    auto container = Engine::GameObject::Create("New Game Object", parentTransform);
    auto containerTransform = container->transform();
    // With an identity local pose the container's space equals the parent's, so vertices in the
    // parent's space fit without conversion.
    containerTransform->SetLocalPosition(Engine::Vector3::zero());
    containerTransform->SetLocalRotation(Engine::Quaternion::identity());
    containerTransform->SetLocalScale(Engine::Vector3::one());

    // The mesh is named after the parent's object; without a parent the name is empty.
    auto mesh = std::make_shared<Engine::Mesh>(parentTransform != nullptr ? parentTransform->gameObject()->Name()
                                                                          : std::string());
    auto filter = container->AddComponent<Engine::MeshFilter>();
    filter->SetSharedMesh(mesh);
    container->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    return filter;
}

} // namespace Vesk::Render
