#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/object/EnumRange.h"
#include "platform/scene/Behaviour.h"

#include <string>
#include <vector>

namespace Engine
{

class Camera;

/// Where a canvas is drawn.
enum class RenderMode
{
    /// Over everything, in screen pixels.
    ScreenSpaceOverlay = 0,
    /// In front of `worldCamera`, at `planeDistance`.
    ScreenSpaceCamera = 1,
    /// In the scene like any object, seen by `worldCamera`.
    WorldSpace = 2,
};

/// The root of a UI tree: how it is drawn and sorted. When it is enabled and in the frame's canvas update (before
/// the render hooks) each root canvas is placed: a screen-space overlay canvas, or a camera canvas without a camera, is
/// sized to the screen divided by `scaleFactor`, scaled by it and placed so that world units are screen pixels (origin
/// bottom left); a camera canvas fills its camera's view at `planeDistance` in front of it, facing the same way. A
/// world-space canvas is left where it is. Nothing is drawn.
class Canvas final : public Behaviour, public IAssetFieldReader
{
public:
    ~Canvas() override;

    /// Where the canvas is drawn.
    RenderMode renderMode() const { return _renderMode; }
    /// Sets where the canvas is drawn.
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    /// The camera of a camera-space or world-space canvas (not owned); null when unset or gone.
    Ptr<Camera> worldCamera() const { return _worldCamera.lock(); }
    /// Sets the canvas camera.
    void SetWorldCamera(const Ptr<Camera>& camera) { _worldCamera = camera; }
    /// Distance of a camera-space canvas from its camera.
    float planeDistance() const { return _planeDistance; }
    /// Sets the distance from the camera (a value that is not finite is ignored).
    void SetPlaneDistance(float distance);
    /// Order among canvases of one sorting layer (higher in front).
    int sortingOrder() const { return _sortingOrder; }
    /// Sets the sorting order.
    void SetSortingOrder(int order) { _sortingOrder = order; }
    /// Name of the sorting layer.
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    /// Sets the sorting layer.
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    /// Whether a nested canvas sorts on its own rather than with its parent canvas.
    bool overrideSorting() const { return _overrideSorting; }
    /// Sets whether a nested canvas sorts on its own.
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    /// Scale from canvas units to screen pixels.
    float scaleFactor() const { return _scaleFactor; }
    /// Sets the scale factor (values that are not finite and above zero are ignored).
    void SetScaleFactor(float factor);

    /// True when no enabled canvas sits on an ancestor object.
    bool isRootCanvas() const;
    /// The outermost enabled canvas of this canvas's tree (this one when it is a root).
    Ptr<Canvas> rootCanvas() const;

    /// The enabled canvases in order of enabling (engine use: placement and pointer rays).
    static std::vector<Ptr<Canvas>> enabledCanvases();
    /// Brings every canvas up to date now, as the frame's canvas update does: root canvases placed, layouts and
    /// meshes rebuilt.
    static void ForceUpdateCanvases();
    /// Places a root canvas over the screen or in front of its camera (engine use: the canvas update calls it).
    void UpdateRootPlacement();

    /// Reads "renderMode", "sortingOrder", "sortingLayerName", "overrideSorting", "scaleFactor", "planeDistance".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Weak<Camera> _worldCamera;
    float _planeDistance = 100.0f;
    int _sortingOrder = 0;
    std::string _sortingLayerName = "Default";
    bool _overrideSorting = false;
    float _scaleFactor = 1.0f;
};

} // namespace Engine

template <> struct Engine::EnumRange<Engine::RenderMode>
{
    static constexpr Engine::RenderMode First = Engine::RenderMode::ScreenSpaceOverlay;
    static constexpr Engine::RenderMode Last = Engine::RenderMode::WorldSpace;
};
