#pragma once

#include "view/views/AViewBehaviour.h"

namespace Engine
{
class Camera;
class GameObject;
class RawImage;
class RenderTexture;
} // namespace Engine

namespace Vesk::Render::View
{

/// Shows a live camera picture inside the UI while its view is shown: the camera renders into a texture of the
/// output image's size every frame.
class LiveOffscreenRenderer : public Vesk::View::AViewBehaviour
{
public:
    Engine::Ptr<Engine::RawImage> m_OutputImage;
    Engine::Ptr<Engine::Camera> m_RenderCamera;
    Engine::Ptr<Engine::GameObject> m_ContentRoot;

    /// Terminates and initializes again.
    void Reset();
    const Engine::Ptr<Engine::RenderTexture>& RenderTexture() const { return _renderTexture; }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDisable() override;
    void Update() override;

private:
    void Initialize();
    void Terminate();

    Engine::Ptr<Engine::RenderTexture> _renderTexture;
};

} // namespace Vesk::Render::View
