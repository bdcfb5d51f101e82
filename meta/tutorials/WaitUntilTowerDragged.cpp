/*
 * Waits for the player to make one prescribed drag, given by gear definition, drag type, source
 * and target. RegisterCallback stores the callback and asks for the drag manager, and Listen
 * attaches to that manager and applies a constraint built from the same four values. Each finished
 * drag goes through IsPrescribed, and a match runs the callback. The hand guide and the target
 * highlight find their slots through the current level scene at each use. Cancel takes back the
 * service request, the listeners, the constraint and the hints.
 */
#include "meta/tutorials/WaitUntilTowerDragged.h"

#include <fmt/format.h>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/dragging/DragConstraints.h"
#include "gameplay/dragging/DragData.h"
#include "gameplay/dragging/DragManager.h"
#include "gameplay/gears/ABaseGearDefinition.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/grid/ShopSlotController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/shop/GearShopController.h"
#include "meta/api/ITutorialHandGuideController.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/Transform.h"

namespace Cogfront::Entities::Tutorial::Scripts
{

using Vesk::Core::LogHeader;
using Vesk::Core::GlobalManager::AGame;

namespace
{

// Gives the log messages a printable name even when no gear definition is set.
std::string TowerDraggedGearName(const Engine::Ptr<ABaseGearDefinition>& definition)
{
    return definition != nullptr ? definition->Name() : std::string("null");
}

// Type and cell start from the position's current value and the whole position is rebuilt from
// them at the end, so whatever the reads leave unwritten keeps its old value.
void TowerDraggedReadPosition(const Engine::Json& fields, std::string_view key, DragPosition& position,
                              Engine::AssetLoadContext& context)
{
    context.ReadObject(fields, key, [&](const Engine::Json& object) {
        DragPositionType type = position.Type();
        Engine::Vector2Int cell = position.Position();
        context.Read(object, "Type", type);
        context.ReadObject(object, "Position", [&](const Engine::Json& xy) {
            context.Read(xy, "x", cell.x);
            context.Read(xy, "y", cell.y);
        });
        position = DragPosition(type, cell);
    });
}

} // namespace

void WaitUntilTowerDragged::RegisterCallback(Callback callback)
{
    _currentCallback = std::move(callback);
    // Entered before the level's board (an authored order that seldom means it): logged, and the step waits for the
    // board's drag manager.
    if (!AGame::IsServiceRegistered<DragManager>())
        VDEBUG_LOG_ERROR(LogHeader::For<WaitUntilTowerDragged>() + "DragManager not found");
    // An earlier request is withdrawn before the new one is made, so registering twice does not
    // leave two requests that would both reach Listen.
    AGame::CancelOnServiceWeak<DragManager>(DragManagerListener());
    AGame::OnServiceWeak<DragManager>(DragManagerListener());
}

void WaitUntilTowerDragged::Listen(Engine::Ptr<DragManager> drags)
{
    if (!Engine::IsAlive(drags))
        return;
    // Listen can run again, for a new manager or the same one. Leaving the previous one first
    // keeps a single drag from being handled twice.
    if (const Engine::Ptr<DragManager> listened = _listenedManager.lock(); listened != nullptr)
    {
        listened->OnStartDragging().RemoveListener(OnStartListener());
        listened->OnEndDragging().RemoveListener(OnEndListener());
    }
    _listenedManager = drags;
    drags->OnStartDragging().AddListener(OnStartListener());
    drags->OnEndDragging().AddListener(OnEndListener());
    // The constraint gets the same four values that IsPrescribed compares, so a change to what
    // counts as the right drag must be made in both places.
    drags->ApplyDragConstraint(
        Engine::MakeObject<BasicDragConstraint>(m_GearDefinition, m_DragType, m_SourcePosition, m_TargetPosition));
    if (m_ShowDragHint)
    {
        StartDragHint();
        SetTargetHint(true);
    }
}

void WaitUntilTowerDragged::Cancel()
{
    // Withdrawn first, so that a drag manager registered later does not attach a wait that has
    // been cancelled.
    AGame::CancelOnServiceWeak<DragManager>(DragManagerListener());
    if (const Engine::Ptr<DragManager> drags = _listenedManager.lock(); drags != nullptr)
    {
        drags->OnStartDragging().RemoveListener(OnStartListener());
        drags->OnEndDragging().RemoveListener(OnEndListener());
        // The constraint sits on the manager, not on this wait, so it would go on limiting drags
        // after the step if it were not cleared here.
        drags->ClearDragConstraint();
    }
    _listenedManager.reset();
    // Both hint calls look the scene up themselves and do nothing when the level has already gone,
    // so Cancel also works after the scene is unloaded.
    StopDragHint();
    SetTargetHint(false);
    _currentCallback = {};
}

void WaitUntilTowerDragged::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ATutorialWaitUntil::ReadFields(fields, context);
    context.ReadReference(fields, "_GearDefinition", m_GearDefinition);
    context.Read(fields, "_ShowDragHint", m_ShowDragHint);
    context.Read(fields, "_DragType", m_DragType);
    TowerDraggedReadPosition(fields, "_SourcePosition", m_SourcePosition, context);
    TowerDraggedReadPosition(fields, "_TargetPosition", m_TargetPosition, context);
}

WaitUntilTowerDragged::DragManagerCallback WaitUntilTowerDragged::DragManagerListener()
{
    // Bound weakly, like the two drag listeners below, so a pending service request does not keep
    // this wait alive.
    return DragManagerCallback::BindWeak(SharedAs<WaitUntilTowerDragged>(), &WaitUntilTowerDragged::Listen);
}

WaitUntilTowerDragged::StartListener WaitUntilTowerDragged::OnStartListener()
{
    return StartListener::BindWeak(SharedAs<WaitUntilTowerDragged>(), &WaitUntilTowerDragged::OnDragStarted);
}

WaitUntilTowerDragged::EndListener WaitUntilTowerDragged::OnEndListener()
{
    return EndListener::BindWeak(SharedAs<WaitUntilTowerDragged>(), &WaitUntilTowerDragged::OnDragEnded);
}

void WaitUntilTowerDragged::OnDragStarted(const DragData& data)
{
    static_cast<void>(data);
    // The player has begun to drag, so the hand guide leaves the screen. The target highlight is
    // not touched.
    if (m_ShowDragHint)
        StopDragHint();
}

void WaitUntilTowerDragged::OnDragEnded(const DragResult& result)
{
    if (IsPrescribed(result))
    {
        // Moved out and cleared before the call, so that a callback which registers this wait
        // again does not have its new callback wiped afterwards. The listeners and the constraint
        // stay until Cancel.
        Callback callback = std::move(_currentCallback);
        _currentCallback = {};
        if (callback)
            callback();
        return;
    }
    StopDragHint();
    StartDragHint();
}

// All four parts must agree. With a grid target of (2, 2), the right gear dragged from the right
// place to (2, 3) is not the prescribed drag.
bool WaitUntilTowerDragged::IsPrescribed(const DragResult& result) const
{
    return result.Result() == m_DragType && result.SourcePosition() == m_SourcePosition &&
           result.TargetPosition() == m_TargetPosition && result.DraggedGear() == m_GearDefinition;
}

void WaitUntilTowerDragged::StartDragHint()
{
    const Engine::Ptr<LevelSceneHandler> scene = Scene();
    const Engine::Ptr<ASlotController> source = FindSlot(scene, m_SourcePosition);
    // Also covers a missing scene, for which FindSlot returns null; that is why the scene is used
    // further down without a check of its own. An empty source slot has no gear to point at.
    if (!Engine::IsAlive(source) || source->IsEmpty())
    {
        VDEBUG_LOG_ERROR(LogHeader::For<WaitUntilTowerDragged>() +
                         fmt::format("Tower with definition {0} not found", TowerDraggedGearName(m_GearDefinition)));
        return;
    }
    const Engine::Ptr<ASlotController> target = FindSlot(scene, m_TargetPosition);
    // Only a grid slot is accepted as target, so a target position of the shop type ends here even
    // when its slot is found.
    if (!Engine::IsAlive(target) || dynamic_cast<GridSlotController*>(target.get()) == nullptr)
    {
        VDEBUG_LOG_ERROR(
            LogHeader::For<WaitUntilTowerDragged>() +
            fmt::format("Target tower with definition {0} not found", TowerDraggedGearName(m_GearDefinition)));
        return;
    }
    // The guide is optional: a scene without one shows no hand and logs nothing. It is given the
    // two slots' transforms as start and end.
    if (const auto& guide = scene->TutorialHandGuide(); guide != nullptr)
        guide->InitializeDragGuide(source->transform(), target->transform());
}

void WaitUntilTowerDragged::StopDragHint()
{
    if (const Engine::Ptr<LevelSceneHandler> scene = Scene(); scene != nullptr && scene->TutorialHandGuide() != nullptr)
        scene->TutorialHandGuide()->TerminateDragGuide();
}

void WaitUntilTowerDragged::SetTargetHint(bool shown)
{
    // The cast gives null for a shop slot, so only grid slots are ever highlighted.
    const auto target = std::dynamic_pointer_cast<GridSlotController>(FindSlot(Scene(), m_TargetPosition));
    // The empty check applies only to switching on. Once the gear has landed the slot is filled,
    // and the highlight must still be switched off.
    if (!Engine::IsAlive(target) || (shown && !target->IsEmpty()))
        return;
    target->SetDragTargetHighlight(shown);
}

// A shop position is searched by gear and its cell is ignored: (0, 0) and (1, 0) both find the
// shop slot that holds m_GearDefinition. A grid position is looked up by its cell alone, whatever
// lies there. Any other type, or a failed lookup, gives null.
Engine::Ptr<ASlotController> WaitUntilTowerDragged::FindSlot(const Engine::Ptr<LevelSceneHandler>& scene,
                                                             const DragPosition& position) const
{
    if (scene == nullptr)
        return nullptr;
    if (position.Type() == DragPositionType::Shop)
    {
        Engine::Ptr<ShopSlotController> slot;
        if (const auto& shop = scene->GearShopController();
            Engine::IsAlive(shop) && shop->TryGetShopSlotWithGear(m_GearDefinition, slot))
            return slot;
        return nullptr;
    }
    if (position.Type() == DragPositionType::Grid)
    {
        Engine::Ptr<GridSlotController> slot;
        if (const auto& grid = scene->GridController();
            Engine::IsAlive(grid) && grid->TryGetSlot(position.Position(), slot))
            return slot;
    }
    return nullptr;
}

Engine::Ptr<LevelSceneHandler> WaitUntilTowerDragged::Scene()
{
    Engine::Ptr<LevelManager> levels;
    // A scene handler that is no longer alive is turned into null, so callers need only a null
    // check.
    if (!AGame::TryGetService(levels) || !Engine::IsAlive(levels->LevelSceneHandler()))
        return nullptr;
    return levels->LevelSceneHandler();
}

} // namespace Cogfront::Entities::Tutorial::Scripts
