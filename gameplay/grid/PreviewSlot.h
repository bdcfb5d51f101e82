#pragma once

#include "gameplay/grid/ASlotController.h"
#include "platform/math/Vector3.h"

namespace Cogfront
{

/// The floating slot that carries a dragged gear, gliding after its target with a critically damped smoothing.
class PreviewSlot : public ASlotController
{
public:
    /// "_SmoothTime" and "_Offset".
    void SetSmoothing(float smoothTime, Engine::Vector3 offset);

    /// Target = `position` + the offset; `immediate` puts the slot at `position` at once, to glide from there.
    void SetTargetPosition(Engine::Vector3 position, bool immediate);
    /// Takes the cell's sense of rotation (without neighbours), so the carried gear turns like that cell.
    void SetPreviewGridCoords(Engine::Vector2Int coords);

protected:
    void Update() override;

private:
    float m_SmoothTime = 0.0f;
    Engine::Vector3 m_Offset;
    Engine::Vector3 _targetPosition;
    Engine::Vector3 _velocity;
};

} // namespace Cogfront
