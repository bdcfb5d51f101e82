/*
 * Ties the life of a render texture to the visibility of a view. Showing the view creates the
 * texture and connects it to the camera and the output image, `Update` renders into it, and hiding
 * or disabling takes everything down again. `_renderTexture` doubles as the sign that the view is
 * running.
 */
#include "presentation/render/utilities/LiveOffscreenRenderer.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/RawImage.h"

namespace Vesk::Render::View
{

namespace
{
// Truncated to whole pixels; NaN, infinite or absurd sizes count as none.
int WholePixels(float value)
{
    constexpr float kMaxPixels = 16384.0f;
    if (!std::isfinite(value) || value < 1.0f)
        return 0;
    // A side of 20.7 gives 20 and one of 20000 gives 16384.
    return static_cast<int>(std::min(value, kMaxPixels));
}
} // namespace

void LiveOffscreenRenderer::OnShow()
{
    AViewBehaviour::OnShow();
    Initialize();
}

void LiveOffscreenRenderer::OnHide()
{
    Terminate();
    AViewBehaviour::OnHide();
}

void LiveOffscreenRenderer::OnDisable()
{
    Terminate();
    AViewBehaviour::OnDisable();
}

void LiveOffscreenRenderer::Reset()
{
    // `Initialize` returns early while a texture exists, so a new size is picked up only after
    // `Terminate`.
    Terminate();
    Initialize();
}

void LiveOffscreenRenderer::Initialize()
{
    if (!Engine::IsAlive(m_OutputImage) || _renderTexture != nullptr)
        return;
    const auto rect = m_OutputImage->GetComponent<Engine::RectTransform>();
    const auto size = rect != nullptr ? rect->rect().size() : Engine::Vector2{};
    const int width = WholePixels(size.x);
    const int height = WholePixels(size.y);
    if (width < 1 || height < 1)
        return;
    _renderTexture = std::make_shared<Engine::RenderTexture>(width, height, 32, Engine::RenderTextureFormat::ARGB32);
    // Reached only with a usable size, so the content stays off when there is nothing to render
    // into.
    if (Engine::IsAlive(m_ContentRoot))
        m_ContentRoot->SetActive(true);
    if (Engine::IsAlive(m_RenderCamera))
    {
        m_RenderCamera->SetTargetTexture(_renderTexture);
        m_RenderCamera->SetEnabled(true);
    }
    m_OutputImage->SetTexture(_renderTexture);
}

void LiveOffscreenRenderer::Update()
{
    if (_renderTexture != nullptr && Engine::IsAlive(m_RenderCamera) && Engine::IsAlive(m_OutputImage))
        m_RenderCamera->Render();
}

// Can run twice in a row, for example from `OnHide` and then `OnDisable`; each part is checked
// separately. The image and camera let go of the texture before it is released.
void LiveOffscreenRenderer::Terminate()
{
    if (Engine::IsAlive(m_OutputImage))
        m_OutputImage->SetTexture(nullptr);
    if (Engine::IsAlive(m_RenderCamera))
    {
        m_RenderCamera->SetEnabled(false);
        m_RenderCamera->SetTargetTexture(nullptr);
    }
    if (Engine::IsAlive(m_ContentRoot))
        m_ContentRoot->SetActive(false);
    if (_renderTexture != nullptr)
    {
        _renderTexture->Release();
        _renderTexture = nullptr;
    }
}

} // namespace Vesk::Render::View
