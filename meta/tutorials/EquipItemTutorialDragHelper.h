#pragma once

#include "liveops/tutorials/TutorialOverlays.h"
#include "platform/math/Vector3.h"
#include "platform/object/Object.h"

namespace Engine
{
class GameObject;
class RectTransform;
class Texture;
class Transform;
} // namespace Engine

namespace Vesk::Tweens
{
class TweenAnimationController;
} // namespace Vesk::Tweens

namespace Cogfront
{
class DragManager;
} // namespace Cogfront

namespace Cogfront::Entities::Tutorials
{

/// The older drag aid: a start marker and a drag indicator over the drag subject, an end marker over the target,
/// and an authored animation that plays while the pointer is up and stops while it is held.
class EquipItemTutorialDragHelper final : public Vesk::Tutorials::TutorialDragHelper
{
public:
    /// Stores subject and target, places the markers and plays the animation from its start.
    void AssignDragSubject(Engine::Ptr<Engine::GameObject> subject, Engine::Ptr<Engine::GameObject> target) override;
    /// True while the level's drag manager drags something over a slot; false without it or a drag.
    bool IsDragOverTarget(const Engine::PointerEventData& eventData) const override;
    /// The framework's clearing only.
    void Clear() override;
    /// Moves the end marker to the target and the start marker to the subject; the indicator stays.
    void RefreshDragPositions() override;
    /// Puts a loaded picture into the first active raw image under the indicator (nothing without one).
    void OnImageTextureLoaded(const Engine::Ptr<Engine::Texture>& texture);

    /// Reads the framework's fields and the paths of its parts' objects below its own ("_EndDragTarget",
    /// "_StartDragTarget", "_DragIndicator", "_ShowDragAnimationController").
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// Authored set-up ("_EndDragTarget", "_StartDragTarget", "_DragIndicator", "_ShowDragAnimationController").
    void SetMarkers(Engine::Ptr<Engine::RectTransform> endDragTarget,
                    Engine::Ptr<Engine::RectTransform> startDragTarget,
                    Engine::Ptr<Engine::RectTransform> dragIndicator);
    void SetShowDragAnimationController(Engine::Ptr<Vesk::Tweens::TweenAnimationController> animation)
    {
        m_ShowDragAnimationController = std::move(animation);
    }

protected:
    /// Resolves the authored parts.
    void Awake() override;
    /// Plays the animation on a release of the primary pointer, kills it on a press.
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Vector3 LocalPositionOf(const Engine::Ptr<Engine::GameObject>& object) const;
    static void Place(const Engine::Ptr<Engine::RectTransform>& marker, Engine::Vector3 position);
    Engine::Ptr<DragManager> DragInteractionHandler() const;
    void KillAnimation();
    void PlayAnimation();

    Engine::Ptr<Engine::RectTransform> m_EndDragTarget;
    Engine::Ptr<Engine::RectTransform> m_StartDragTarget;
    Engine::Ptr<Engine::RectTransform> m_DragIndicator;
    Engine::Ptr<Vesk::Tweens::TweenAnimationController> m_ShowDragAnimationController;
    bool _mouseDown = false;
    // The level's drag manager, found on first use; a level scene object, so held weakly.
    mutable Engine::Weak<DragManager> _dragInteractionHandler;
    // The framework keeps these to itself: copies for placing the markers.
    Engine::Weak<Engine::GameObject> _subject;
    Engine::Weak<Engine::GameObject> _target;
    Vesk::Tutorials::TutorialTemplateReferences _parts;
};

} // namespace Cogfront::Entities::Tutorials
