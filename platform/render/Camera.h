#pragma once

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Behaviour.h"

#include <functional>
#include <vector>

namespace Engine
{

class RenderTexture;

/// What a camera clears its view to before drawing.
enum class CameraClearFlags
{
    Skybox = 1,
    Color = 2,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};

/// A view onto the scene: projection settings and conversions between world, viewport (0..1 over the camera's
/// rectangle) and screen points (pixels, origin bottom left). The camera looks along its transform's forward
/// (+z); its position and rotation count, its scale does not. Headless nothing is drawn: `Render` clears the
/// target and hands it to the installed rasteriser, if any.
class Camera final : public Behaviour
{
public:
    /// What draws a camera's picture into its target after the clear (tests install one; none by default).
    using Rasterizer = std::function<void(Camera& camera, RenderTexture& target)>;

    /// A perspective camera with the engine's defaults.
    Camera();
    /// Leaves the list of enabled cameras.
    ~Camera() override;

    /// The first enabled camera (in order of enabling) whose object is tagged "MainCamera"; null when none.
    static Ptr<Camera> main();
    /// Every enabled camera, in order of enabling.
    static std::vector<Ptr<Camera>> allCameras();
    /// How many cameras are enabled.
    static int allCamerasCount();

    /// True for an orthographic projection, false for perspective.
    bool orthographic() const { return _orthographic; }
    /// Switches the projection.
    void SetOrthographic(bool value) { _orthographic = value; }
    /// Half the view's height in world units (orthographic).
    float orthographicSize() const { return _orthographicSize; }
    /// Sets half the view's height.
    void SetOrthographicSize(float value) { _orthographicSize = value; }
    /// Vertical field of view in degrees (perspective).
    float fieldOfView() const { return _fieldOfView; }
    /// Sets the vertical field of view.
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    /// Distance of the near clipping plane.
    float nearClipPlane() const { return _nearClipPlane; }
    /// Sets the near clipping plane.
    void SetNearClipPlane(float value) { _nearClipPlane = value; }
    /// Distance of the far clipping plane.
    float farClipPlane() const { return _farClipPlane; }
    /// Sets the far clipping plane.
    void SetFarClipPlane(float value) { _farClipPlane = value; }
    /// Drawing order among cameras (lower first).
    float depth() const { return _depth; }
    /// Sets the drawing order.
    void SetDepth(float value) { _depth = value; }
    /// What the camera clears to.
    CameraClearFlags clearFlags() const { return _clearFlags; }
    /// Sets what the camera clears to.
    void SetClearFlags(CameraClearFlags flags) { _clearFlags = flags; }
    /// The colour of a solid-colour clear.
    Color backgroundColor() const { return _backgroundColor; }
    /// Sets the clear colour.
    void SetBackgroundColor(Color color) { _backgroundColor = color; }
    /// Layers the camera draws (bit per layer).
    int cullingMask() const { return _cullingMask; }
    /// Sets the layers the camera draws.
    void SetCullingMask(int mask) { _cullingMask = mask; }

    /// The camera's part of the screen in viewport units (default 0, 0, 1, 1).
    Rect rect() const { return _rect; }
    /// Sets the viewport rectangle.
    void SetRect(Rect value) { _rect = value; }
    /// The camera's part of the screen in pixels, over the current `Screen` size.
    Rect pixelRect() const;
    /// Width of `pixelRect`, in whole pixels.
    int pixelWidth() const;
    /// Height of `pixelRect`, in whole pixels.
    int pixelHeight() const;
    /// Width over height: the pixel rectangle's unless set by `SetAspect`.
    float aspect() const;
    /// Fixes the aspect ratio.
    void SetAspect(float value) { _aspect = value; }
    /// Goes back to the pixel rectangle's aspect ratio.
    void ResetAspect() { _aspect = 0.0f; }

    /// The render texture the camera draws into; null: the screen.
    const Ptr<RenderTexture>& targetTexture() const { return _targetTexture; }
    /// Sets the render target (null: the screen).
    void SetTargetTexture(Ptr<RenderTexture> target) { _targetTexture = std::move(target); }
    /// Renders once now, enabled or not: counts the call; with a target, creates it when needed, clears it to the
    /// background colour (solid-colour and skybox clears; there is no skybox headless) and runs the rasteriser.
    void Render();
    /// How often `Render` ran on this camera.
    int renderCount() const { return _renderCount; }
    /// Installs the rasteriser that `Render` runs after the clear (an empty one: none).
    static void SetRasterizer(Rasterizer rasterizer);

    /// World space to camera space (the camera looks along camera-space -z): by default the scale (1, 1, -1) times
    /// the transform's world-to-local matrix, following the transform; once set, the set matrix until reset. The
    /// conversions below go through a set matrix.
    Matrix4x4 worldToCameraMatrix() const;
    /// Fixes the world-to-camera matrix (a shake offsets the view without moving the transform).
    void SetWorldToCameraMatrix(const Matrix4x4& matrix);
    /// Goes back to the default world-to-camera matrix.
    void ResetWorldToCameraMatrix() { _worldToCameraSet = false; }

    /// The ray from the near plane through screen point `position` (pixels; z is ignored).
    Ray ScreenPointToRay(Vector3 position) const;

    /// World point to viewport point (z: distance in front of the camera).
    Vector3 WorldToViewportPoint(Vector3 position) const;
    /// Viewport point (z: distance in front of the camera) to world point.
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    /// World point to screen point in pixels (z: distance in front of the camera).
    Vector3 WorldToScreenPoint(Vector3 position) const;
    /// Screen point in pixels (z: distance in front of the camera) to world point.
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    /// Screen point to viewport point.
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    /// Viewport point to screen point.
    Vector3 ViewportToScreenPoint(Vector3 position) const;

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    // Half the view's extent at distance `distance`.
    float HalfHeightAt(float distance) const;

    bool _orthographic = false;
    float _orthographicSize = 5.0f;
    float _fieldOfView = 60.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    float _depth = 0.0f;
    CameraClearFlags _clearFlags = CameraClearFlags::Skybox;
    Color _backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    int _cullingMask = -1;
    Rect _rect{0.0f, 0.0f, 1.0f, 1.0f};
    float _aspect = 0.0f;
    Ptr<RenderTexture> _targetTexture;
    int _renderCount = 0;
    Matrix4x4 _worldToCamera = Matrix4x4::identity();
    bool _worldToCameraSet = false;
};

} // namespace Engine
