/*
 * Moves the preview slot toward a stored target a little each frame; setters change the target and
 * smoothing, and Update does the gliding.
 */
#include "gameplay/grid/PreviewSlot.h"

#include <limits>

#include "platform/runtime/Time.h"
#include "platform/scene/Transform.h"

namespace Cogfront
{

void PreviewSlot::SetSmoothing(float smoothTime, Engine::Vector3 offset)
{
    m_SmoothTime = smoothTime;
    m_Offset = offset;
}

void PreviewSlot::SetTargetPosition(Engine::Vector3 position, bool immediate)
{
    _targetPosition = position + m_Offset;
    if (immediate)
        transform()->SetPosition(position);
}

void PreviewSlot::SetPreviewGridCoords(Engine::Vector2Int coords) { Initialize(coords, {}); }

void PreviewSlot::Update()
{
    const Engine::Ptr<Engine::Transform> own = transform();
    // SmoothDamp updates _velocity, which must persist between frames for a smooth glide. The
    // infinite limit leaves the speed uncapped.
    own->SetPosition(Engine::Vector3::SmoothDamp(own->position(), _targetPosition, _velocity, m_SmoothTime,
                                                 std::numeric_limits<float>::infinity(), Engine::Time::deltaTime()));
}

} // namespace Cogfront
