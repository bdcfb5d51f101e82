/*
 * Draws the meshes found under a root transform as one canvas graphic. SetupSource turns the
 * renderers there into a list of providers, Update marks the vertices dirty every frame, and
 * OnPopulateMesh has each living provider add its triangles. The placement is cached in two
 * matrices that OnPopulateMesh merely reads, so a change of rectangle, rotation or scale has to go
 * through UpdateSharedMatrix to show.
 */
#include "ui/widgets/canvasmesh/CanvasMeshRenderer.h"

#include "platform/math/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/widgets/canvasmesh/CanvasMeshProviders.h"

namespace Vesk::CustomUI
{

namespace
{
int32_t MatCapID()
{
    static const int32_t id = Engine::Shader::PropertyToID("_MatCap");
    return id;
}

template <class TProvider, class TRenderer>
void CollectProviders(const Engine::Ptr<Engine::Transform>& root, std::vector<Engine::Ptr<ACanvasMeshProvider>>& out)
{
    for (const auto& renderer : root->GetComponentsInChildren<TRenderer>(true))
    {
        // A provider already on the object is reused, so running SetupSource again does not pile
        // up components.
        auto provider = renderer->template GetComponent<TProvider>();
        if (provider == nullptr)
            provider = renderer->gameObject()->template AddComponent<TProvider>();
        provider->_meshRenderer = renderer;
        // The skinned provider has no _meshFilter member; the compile-time test keeps this
        // assignment out of its instantiation.
        if constexpr (std::is_same_v<TProvider, CanvasSceneMeshProvider>)
            provider->_meshFilter = renderer->template GetComponent<Engine::MeshFilter>();
        out.push_back(provider);
    }
}
} // namespace

void CanvasMeshRenderer::Awake()
{
    Engine::MaskableGraphic::Awake();
    UpdateSharedMatrix();
    // The flag prevents a copy of the copy if Awake runs again. Without a material it stays false.
    if (!_isMaterialInstantiated && material() != nullptr)
    {
        // Its own copy, so that the mat-cap texture of one renderer does not change every other.
        SetMaterial(std::make_shared<Engine::Material>(material()));
        _isMaterialInstantiated = true;
    }
}

void CanvasMeshRenderer::Update() { SetVerticesDirty(); }

void CanvasMeshRenderer::OnRectTransformDimensionsChange()
{
    Engine::MaskableGraphic::OnRectTransformDimensionsChange();
    UpdateSharedMatrix();
}

void CanvasMeshRenderer::SetRootTransform(Engine::Ptr<Engine::Transform> root)
{
    // A null root is stored, but the providers collected from the former root stay in the list.
    m_rootTransformBackingField = std::move(root);
    if (m_rootTransformBackingField != nullptr)
        SetupSource();
}

void CanvasMeshRenderer::SetEulerRotation(Engine::Vector3 rotation)
{
    m_eulerRotation = rotation;
    UpdateSharedMatrix();
    SetVerticesDirty();
}

void CanvasMeshRenderer::SetExplicitScale(Engine::Vector3 scale)
{
    m_scaleBackingField = scale;
    UpdateSharedMatrix();
    SetVerticesDirty();
}

void CanvasMeshRenderer::SetupSource()
{
    // This also drops providers that were added by hand through MeshProviders.
    m_meshProviders.clear();
    if (!Engine::IsAlive(m_rootTransformBackingField))
        return;
    // Scene meshes are collected before skinned ones. The order counts, because the front provider
    // supplies the main texture and the mat-cap, and later providers are drawn over earlier ones.
    CollectProviders<CanvasSceneMeshProvider, Engine::MeshRenderer>(m_rootTransformBackingField, m_meshProviders);
    CollectProviders<CanvasSkinnedMeshProvider, Engine::SkinnedMeshRenderer>(m_rootTransformBackingField,
                                                                             m_meshProviders);
    UpdateSharedMatrix();
    SetVerticesDirty();
}

void CanvasMeshRenderer::UpdateSharedMatrix()
{
    // Centre of the rectangle, then the rotation, then the scale.
    const auto rect = GetPixelAdjustedRect();
    const auto centre = rect.center();
    const auto rotation = Engine::Quaternion::Euler(m_eulerRotation.x, m_eulerRotation.y, m_eulerRotation.z);
    // Applied to a point, the scale comes first and the centre last: with no rotation, a scale of
    // 2 and a centre of (50, 25), the mesh point (1, 0, 0) lands at (52, 25).
    _sharedMatrix = Engine::Matrix4x4::TRS({centre.x, centre.y, 0.0f}, rotation, m_scaleBackingField);
    // Rotation alone, so that the scale does not change the length of a normal.
    _normalMatrix = Engine::Matrix4x4::Rotate(rotation);
}

Engine::Ptr<Engine::Texture> CanvasMeshRenderer::mainTexture() const
{
    // Empty slots are skipped, but the first provider found decides, even if its texture is null.
    for (const auto& provider : m_meshProviders)
        if (provider != nullptr)
            return provider->GetMainTexture();
    return nullptr;
}

void CanvasMeshRenderer::OnPopulateMesh(Engine::CanvasMeshBuilder& mesh)
{
    mesh.Clear();
    // Returns after the clear, so a graphic without providers shows nothing; front() below also
    // needs a list that is not empty.
    if (m_meshProviders.empty())
        return;
    const auto& first = m_meshProviders.front();
    const auto own = material();
    const auto source = first != nullptr ? first->Material() : nullptr;
    // Copied at each rebuild, so a new mat-cap on the source material is picked up. Both materials
    // must have the property; otherwise the own one keeps its texture.
    if (own != nullptr && source != nullptr && own->HasProperty(MatCapID()) && source->HasProperty(MatCapID()))
        own->SetTexture(MatCapID(), source->GetTexture(MatCapID()));
    for (const auto& provider : m_meshProviders)
        if (Engine::IsAlive(provider))
            provider->OnPopulateMesh(mesh, _sharedMatrix, _normalMatrix, color());
}

} // namespace Vesk::CustomUI
