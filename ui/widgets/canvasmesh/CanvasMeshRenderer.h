#pragma once

#include <vector>

#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector3.h"
#include "platform/ui/MaskableGraphic.h"

namespace Engine
{
class Transform;
}

namespace Vesk::CustomUI
{

class ACanvasMeshProvider;

/// A UI graphic that draws the 3D meshes of its providers inside the canvas, turned by `eulerRotation`, scaled by
/// `explicitScale` and centred in its rectangle; rebuilt every frame so that animated meshes follow.
class CanvasMeshRenderer : public Engine::MaskableGraphic
{
public:
    /// The object whose mesh and skinned-mesh renderers feed this graphic.
    const Engine::Ptr<Engine::Transform>& RootTransform() const { return m_rootTransformBackingField; }
    /// Sets the root and, when there is one, collects its renderers as providers.
    void SetRootTransform(Engine::Ptr<Engine::Transform> root);
    const Engine::Vector3& eulerRotation() const { return m_eulerRotation; }
    void SetEulerRotation(Engine::Vector3 rotation);
    const Engine::Vector3& explicitScale() const { return m_scaleBackingField; }
    void SetExplicitScale(Engine::Vector3 scale);
    std::vector<Engine::Ptr<ACanvasMeshProvider>>& MeshProviders() { return m_meshProviders; }

    /// The first provider's main texture.
    Engine::Ptr<Engine::Texture> mainTexture() const override;
    /// Clears the providers and adds a scene or skinned provider for every renderer under `RootTransform`.
    void SetupSource();
    /// Rebuilds the matrix from the rectangle, the rotation and the scale.
    void UpdateSharedMatrix();
    const Engine::Matrix4x4& SharedMatrix() const { return _sharedMatrix; }

protected:
    void Awake() override;
    void Update() override;
    void OnRectTransformDimensionsChange() override;
    void OnPopulateMesh(Engine::CanvasMeshBuilder& mesh) override;

private:
    Engine::Matrix4x4 _sharedMatrix = Engine::Matrix4x4::identity();
    Engine::Matrix4x4 _normalMatrix = Engine::Matrix4x4::identity();
    Engine::Ptr<Engine::Transform> m_rootTransformBackingField;
    Engine::Vector3 m_eulerRotation = Engine::Vector3::zero();
    std::vector<Engine::Ptr<ACanvasMeshProvider>> m_meshProviders;
    Engine::Vector3 m_scaleBackingField = Engine::Vector3::one();
    bool _isMaterialInstantiated = false;
};

} // namespace Vesk::CustomUI
