#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/scene/Behaviour.h"

#include <string>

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

/// The root of a UI tree: how it is drawn and sorted. Data only; nothing is drawn yet.
class Canvas final : public Behaviour, public IAssetFieldReader
{
public:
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
    /// Sets the distance from the camera.
    void SetPlaneDistance(float distance) { _planeDistance = distance; }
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
    /// Sets the scale factor (non-positive values are ignored).
    void SetScaleFactor(float factor);

    /// True when no enabled canvas sits on an ancestor object.
    bool isRootCanvas() const;
    /// The outermost enabled canvas of this canvas's tree (this one when it is a root).
    Ptr<Canvas> rootCanvas() const;

    /// Reads "renderMode", "sortingOrder", "sortingLayerName", "overrideSorting", "scaleFactor", "planeDistance".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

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
