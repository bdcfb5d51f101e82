#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "utils/positiontranslator/APositionTranslator.h"

namespace Vesk::Utils::PositionTranslator
{

/// Translates through the world camera of a canvas (the canvas on its object unless one is set); points brought
/// into the world land on the canvas plane when clamping. Without a world camera every operation answers the zero
/// point.
class CanvasPositionTranslator : public APositionTranslator
{
public:
    /// The canvas, or none.
    Engine::Ptr<Engine::Canvas> GetCanvas() const { return m_Canvas.lock(); }
    /// Sets the canvas (editor-set "_Canvas"); its rectangle is taken when the component wakes.
    void SetCanvas(const Engine::Ptr<Engine::Canvas>& canvas) { m_Canvas = canvas; }
    /// True when no canvas is set (or it has gone).
    bool CanvasNotAssigned() const { return !Engine::IsAlive(m_Canvas.lock()); }
    /// Whether world points are placed on the canvas plane (editor-set "_ClampToPlane", default true).
    bool ClampToPlane() const { return m_ClampToPlane; }
    /// Sets whether world points are placed on the canvas plane.
    void SetClampToPlane(bool value) { m_ClampToPlane = value; }

    Engine::Vector3 WorldToViewport(Engine::Vector3 point) override;
    Engine::Vector3 ViewportToWorld(Engine::Vector3 point) override;
    /// With `clampToPlane`, the point's z becomes the local z of the canvas's rectangle.
    Engine::Vector3 ViewportToWorld(Engine::Vector3 point, bool clampToPlane);
    Engine::Vector3 WorldToScreen(Engine::Vector3 point) override;
    Engine::Vector3 ScreenToWorld(Engine::Vector3 point) override;
    /// With `clampToPlane`, the point's z becomes the canvas plane's depth in front of the camera.
    Engine::Vector3 ScreenToWorld(Engine::Vector3 point, bool clampToPlane);

protected:
    /// Takes the canvas on the same object when none is set, and its rectangle.
    void Awake() override;
    /// Forgets the canvas and its rectangle.
    void OnDestroy() override;

private:
    Engine::Ptr<Engine::Camera> WorldCamera() const;

    Engine::Weak<Engine::Canvas> m_Canvas;
    bool m_ClampToPlane = true;
    Engine::Weak<Engine::RectTransform> _rectTransform;
};

} // namespace Vesk::Utils::PositionTranslator
