#pragma once

#include "platform/math/Vector3.h"

namespace Vesk::Utils::PositionTranslator
{

/// Converts points between world, viewport (0 to 1 across the view) and screen (pixels) space.
class IPositionTranslator
{
public:
    virtual ~IPositionTranslator() = default;

    /// World point to viewport point (z: distance from the camera).
    virtual Engine::Vector3 WorldToViewport(Engine::Vector3 point) = 0;
    /// Viewport point to world point.
    virtual Engine::Vector3 ViewportToWorld(Engine::Vector3 point) = 0;
    /// World point to screen point (z: distance from the camera).
    virtual Engine::Vector3 WorldToScreen(Engine::Vector3 point) = 0;
    /// Screen point to world point.
    virtual Engine::Vector3 ScreenToWorld(Engine::Vector3 point) = 0;
};

} // namespace Vesk::Utils::PositionTranslator
