#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"

namespace Engine
{
class Camera;
class GameObject;
class Prefab;
} // namespace Engine

namespace Cogfront
{

class ASlotController;
class DragManager;
class LevelSceneHandler;

/// Lays a level scene's board out for pointer play: the grid's cells one unit apart and the shop's slots in a row
/// below, each with a collider on the slot layer, the sell area beside the grid, a level camera that lets pointers
/// reach the gears through their colliders, the event system, the drag manager with its preview slot and drag plane,
/// and gear templates that carry a collider and a drag controller.
class HeadlessBoard
{
public:
    static constexpr int kSlotLayer = 30;
    static constexpr int kGearLayer = 31;

    /// Adds the parts under `handler`'s object; the gears made from then on can be dragged.
    explicit HeadlessBoard(const LevelSceneHandler& handler);

    /// The screen position of a slot's centre.
    Engine::Vector2 ScreenPositionOf(const ASlotController& slot) const;
    Engine::Vector2 ScreenPositionOf(Engine::Vector3 worldPosition) const;

    const Engine::Ptr<Engine::Camera>& Camera() const { return _camera; }
    const Engine::Ptr<Cogfront::DragManager>& DragManager() const { return _dragManager; }

    /// A gear template of `TController` that can be dragged.
    template <class TController> static Engine::Ptr<Engine::Prefab> DraggableGearTemplate(const char* name);

private:
    static void AddDraggableParts(const Engine::Ptr<Engine::GameObject>& gear);

    Engine::Ptr<Engine::Camera> _camera;
    Engine::Ptr<Cogfront::DragManager> _dragManager;
};

} // namespace Cogfront
