#pragma once

#include "gameplay/dragging/DragPosition.h"
#include "liveops/tutorials/TutorialWaitUntils.h"
#include "platform/object/Object.h"
#include "platform/signals/Delegate.h"

namespace Cogfront
{
class ABaseGearDefinition;
class ASlotController;
class DragData;
class DragManager;
class DragResult;
class LevelSceneHandler;
} // namespace Cogfront

namespace Cogfront::Entities::Tutorial::Scripts
{

/// Completes once its gear is dragged exactly as prescribed: only that drag is allowed meanwhile, and the level's
/// hand guide shows it (again after a wrong drop). Entered before the level's drag manager, it waits for that one.
class WaitUntilTowerDragged final : public Vesk::Tutorials::ATutorialWaitUntil
{
public:
    void RegisterCallback(Callback callback) override;
    /// Leaves the drag manager it listened to (when that one still lives), lifts the constraint, stops the hand
    /// guide, hides the target hint and forgets the callback.
    void Cancel() override;
    /// Reads "_GearDefinition", "_ShowDragHint", "_DragType", "_SourcePosition" and "_TargetPosition" (each position
    /// an object of "Type" and "Position" with "x" and "y").
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// The prescribed drag: the gear, how the drag ends, from where and to where.
    const Engine::Ptr<ABaseGearDefinition>& GearDefinition() const { return m_GearDefinition; }
    DragResultType DragType() const { return m_DragType; }
    const DragPosition& SourcePosition() const { return m_SourcePosition; }
    const DragPosition& TargetPosition() const { return m_TargetPosition; }

    void SetGearDefinition(Engine::Ptr<ABaseGearDefinition> definition) { m_GearDefinition = std::move(definition); }
    void SetShowDragHint(bool show) { m_ShowDragHint = show; }
    void SetDragType(DragResultType dragType) { m_DragType = dragType; }
    void SetSourcePosition(DragPosition position) { m_SourcePosition = position; }
    void SetTargetPosition(DragPosition position) { m_TargetPosition = position; }

private:
    using StartListener = Engine::Delegate<void(const DragData&)>;
    using EndListener = Engine::Delegate<void(const DragResult&)>;
    using DragManagerCallback = Engine::Delegate<void(Engine::Ptr<DragManager>)>;

    DragManagerCallback DragManagerListener();
    // Listens to the drags of `drags` and lets only the prescribed one happen.
    void Listen(Engine::Ptr<DragManager> drags);
    StartListener OnStartListener();
    EndListener OnEndListener();
    void OnDragStarted(const DragData& data);
    void OnDragEnded(const DragResult& result);
    void StartDragHint();
    void StopDragHint();
    void SetTargetHint(bool shown);
    bool IsPrescribed(const DragResult& result) const;
    Engine::Ptr<ASlotController> FindSlot(const Engine::Ptr<LevelSceneHandler>& scene,
                                          const DragPosition& position) const;
    static Engine::Ptr<LevelSceneHandler> Scene();

    Engine::Ptr<ABaseGearDefinition> m_GearDefinition;
    bool m_ShowDragHint = false;
    DragResultType m_DragType = DragResultType::Returned;
    DragPosition m_SourcePosition;
    DragPosition m_TargetPosition;
    Callback _currentCallback;
    // The scene's drag manager listened to: held weakly, as the level scene may go before the step ends.
    Engine::Weak<DragManager> _listenedManager;
};

} // namespace Cogfront::Entities::Tutorial::Scripts
