#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/LayerMask.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/events/RaycastResult.h"

namespace Engine
{

class Camera;
class Collider2D;

/// Lets the event system's pointers reach world objects through their 2D colliders: placed beside a camera, it
/// finds the colliders under a screen point (its ray through the camera meeting the plane z = 0), nearest to the
/// camera first and, at equal distance, in creation order. The pointer, click and drag events then go to the hit
/// object as they go to UI graphics; UI graphics under the same point come first.
class Physics2DRaycaster final : public UIBehaviour
{
public:
    Physics2DRaycaster();
    ~Physics2DRaycaster() override;

    /// Every enabled raycaster, in order of enabling.
    static const std::vector<Physics2DRaycaster*>& enabledRaycasters();

    /// The layers whose colliders it reports (default all).
    LayerMask eventMask() const { return _eventMask; }
    /// Sets the layers reported.
    void SetEventMask(LayerMask mask) { _eventMask = mask; }
    /// The camera on its object; null when none.
    Ptr<Camera> eventCamera() const;

    /// Appends the objects whose colliders lie under `screenPosition`, nearest first.
    void Raycast(Vector2 screenPosition, std::vector<RaycastResult>& results);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LayerMask _eventMask = LayerMask(-1);
    std::vector<Ptr<Collider2D>> _hits;
};

} // namespace Engine
