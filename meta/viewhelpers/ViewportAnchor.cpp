/*
 * Keeps an object at the world position of a camera viewport point. The setters store their value
 * and go through UpdatePosition, which picks the camera and applies what CalculatePosition
 * returns; ReadFields only stores, so loading alone does not move the object.
 */
#include "meta/viewhelpers/ViewportAnchor.h"

#include "core/globalmanager/AGame.h"
#include "gameplay/utils/camera/CameraService.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace Cogfront::Entities::View::General::Scripts
{

void ViewportAnchor::SetOffset(Engine::Vector3 offset)
{
    m_Offset = offset;
    UpdatePosition();
}

void ViewportAnchor::SetAnchorPoint(Engine::Vector2 anchorPoint)
{
    // The stored point may differ from the argument because of its limits, so UpdatePosition reads
    // it back from the member.
    m_AnchorPoint.SetValue(anchorPoint);
    UpdatePosition();
}

void ViewportAnchor::UpdatePosition()
{
    Engine::Ptr<Engine::Camera> camera;
    Engine::Ptr<CameraService> cameras;
    // The main camera is used only when there is no camera service. A service without a live
    // camera leaves the object where it is.
    if (Vesk::Core::GlobalManager::AGame::TryGetService(cameras))
        camera = cameras->Camera();
    else
        camera = Engine::Camera::main();
    if (!Engine::IsAlive(camera))
        return;
    transform()->SetPosition(CalculatePosition(*camera, m_AnchorPoint.Value()));
}

Engine::Vector3 ViewportAnchor::CalculatePosition(const Engine::Camera& cam, Engine::Vector2 anchorPoint) const
{
    // The conversion takes the depth from the camera: the object's own, so that it keeps its place in depth.
    const float depth = cam.WorldToViewportPoint(transform()->position()).z;
    // The offset is added after the conversion, in world units: anchor (0.5, 0.5) with offset (1,
    // 0, 0) lies one unit along world x from the viewport's centre point.
    return cam.ViewportToWorldPoint({anchorPoint.x, anchorPoint.y, depth}) + m_Offset;
}

void ViewportAnchor::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, "_AnchorPoint",
                       [&](const Engine::Json& object) { m_AnchorPoint.ReadFields(object, context); });
    context.Read(fields, "_Offset", m_Offset);
}

} // namespace Cogfront::Entities::View::General::Scripts
