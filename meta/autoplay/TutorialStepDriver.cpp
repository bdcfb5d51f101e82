/*
 * Plays the tutorial steps that wait for the player and keeps the automatic player still
 * meanwhile. A hook at the end of the frame calls Act, which first finishes a running drag and the
 * pause after it, then takes the tutorial's current step and has it played: taps and presses as
 * pointer events, gear drags as simulated touches. `_holding` joins the two sides: Act sets it,
 * and the gate placed on the automatic player reads it. Steps that were played or given up are
 * remembered in a list common to all drivers, so they are not tried again.
 */
#include "meta/autoplay/TutorialStepDriver.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/autoplay/AutoPlayer.h"
#include "gameplay/autoplay/HeadlessBoard.h"
#include "gameplay/dragging/DragManager.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/gears/ABaseGearDefinition.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/grid/ShopSlotController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "gameplay/shop/GearShopController.h"
#include "liveops/tutorials/ATutorialController.h"
#include "liveops/tutorials/ATutorialsManager.h"
#include "liveops/tutorials/TutorialOverlays.h"
#include "meta/tutorials/WaitUntilTowerDragged.h"
#include "platform/input/Input.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/events/ExecuteEvents.h"

namespace Cogfront
{

using Vesk::Core::GlobalManager::AGame;
using Vesk::Tutorials::ATutorialStep;
using Vesk::Tutorials::TutorialStepType;
using Vesk::Tutorials::Detail::TutorialControllerCore;

namespace
{
// A finger of its own, beside the automatic player's.
constexpr int kStepDriverFinger = 8;
// Frames after a drop before anyone moves again, so the drop is handled first.
constexpr int32_t kStepDriverDropFrames = 10;

const char* StepDriverPlaceName(DragPositionType type)
{
    switch (type)
    {
    case DragPositionType::Grid:
        return "the grid";
    case DragPositionType::Shop:
        return "the shop";
    case DragPositionType::Trash:
        return "the sell area";
    default:
        return "nowhere";
    }
}

// Null stands for any wait other than a gear drag. WaitsForPlayer sorts those out, which is why
// TryDrag can use the result without a check of its own.
Engine::Ptr<Entities::Tutorial::Scripts::WaitUntilTowerDragged> StepDriverGearDrag(const ATutorialStep& step)
{
    return step.StepType() == TutorialStepType::WaitUntil
               ? std::dynamic_pointer_cast<Entities::Tutorial::Scripts::WaitUntilTowerDragged>(step.WaitUntil())
               : nullptr;
}

// A made-up press at the object's position, as the event system would send it after its raycast.
Engine::PointerEventData StepDriverPointerAt(const Engine::GameObject& target)
{
    Engine::PointerEventData pointer;
    const Engine::Vector3 at = target.transform()->position();
    pointer.SetPointerId(kStepDriverFinger);
    pointer.SetPosition({at.x, at.y});
    // Press position and current position are equal, so the event describes a finger that has not
    // moved.
    pointer.SetPressPosition({at.x, at.y});
    return pointer;
}
} // namespace

// Two keys share a controller when neither weak pointer orders before the other, which compares
// ownership without locking and works for expired ones too. A new controller at the address of a
// destroyed one therefore does not match the old key.
bool TutorialStepDriver::StepKey::operator==(const StepKey& other) const
{
    return !Controller.owner_before(other.Controller) && !other.Controller.owner_before(Controller) &&
           List == other.List && Index == other.Index;
}

bool TutorialStepDriver::IsDone(const StepKey& key)
{
    std::vector<StepKey>& done = DoneSteps();
    // Entries of destroyed controllers are dropped at every question, which keeps the static list
    // from growing from tutorial to tutorial.
    std::erase_if(done, [](const StepKey& entry) { return entry.Controller.expired(); });
    return std::ranges::find(done, key) != done.end();
}

void TutorialStepDriver::MarkDone(StepKey key) { DoneSteps().push_back(std::move(key)); }

std::vector<TutorialStepDriver::StepKey>& TutorialStepDriver::DoneSteps()
{
    // Static, so a driver made later still knows the steps an earlier one has dealt with.
    static std::vector<StepKey> done;
    return done;
}

void TutorialStepDriver::Initialize(const Engine::Ptr<AutoPlayer>& player, std::shared_ptr<HeadlessBoard> board)
{
    _player = player;
    _board = std::move(board);
    // OnEnable may have run inside AddComponent, before `_player` was set, and then found nobody
    // to put the gate on; this makes up for it. When the driver is not active yet, OnEnable
    // installs the gate later.
    if (isActiveAndEnabled())
        InstallGate();
}

void TutorialStepDriver::AttachTo(const Engine::Ptr<AutoPlayer>& player, const std::shared_ptr<HeadlessBoard>& board)
{
    if (!Engine::IsAlive(player))
        return;
    player->gameObject()->AddComponent<TutorialStepDriver>()->Initialize(player, board);
}

void TutorialStepDriver::InstallGate()
{
    const Engine::Ptr<AutoPlayer> player = _player.lock();
    if (!Engine::IsAlive(player))
        return;
    // The player keeps the function, so it holds the driver only weakly. Once the driver is gone
    // the answer is true and the player moves freely.
    const Engine::Weak<TutorialStepDriver> self = SharedAs<TutorialStepDriver>();
    player->SetMayAct([self] {
        const Engine::Ptr<TutorialStepDriver> driver = self.lock();
        return !Engine::IsAlive(driver) || !driver->_holding;
    });
}

void TutorialStepDriver::OnEnable()
{
    // Before the automatic player's own end-of-frame move (order 1), so that it sees this frame's hold.
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        _hook = runtime->AddPhaseHook(Engine::FramePhase::EndOfFrame, [this] { Act(); }, 0);
    InstallGate();
}

void TutorialStepDriver::OnDisable()
{
    if (Engine::Runtime* runtime = Engine::Runtime::Current())
        runtime->RemovePhaseHook(_hook);
    _hook = {};
    // A drag cut off halfway would leave its finger down, so the touch is ended here before the
    // gesture is dropped.
    if (_gesture && !_gesture->IsDone())
        Engine::Input::SimulateTouchEnd(kStepDriverFinger);
    _gesture.reset();
    _holding = false;
    // An empty function takes the gate off again; OnEnable puts it back.
    if (const Engine::Ptr<AutoPlayer> player = _player.lock())
        player->SetMayAct({});
}

void TutorialStepDriver::Act()
{
    if (_gesture)
    {
        // A false from Step means the gesture is over. With 10 settle frames, the next ten calls
        // only count down to 0 and the eleventh looks at the tutorial again. The player is held
        // all that time.
        if (!_gesture->Step())
        {
            _gesture.reset();
            _settleFrames = kStepDriverDropFrames;
        }
        _holding = true;
        return;
    }
    if (_settleFrames > 0)
    {
        --_settleFrames;
        _holding = true;
        return;
    }
    // Free is the starting point: with no tutorial, a step that needs no player or a step already
    // dealt with, the returns below leave the automatic player to itself.
    _holding = false;
    const auto tutorials = std::dynamic_pointer_cast<Vesk::Tutorials::ATutorialsManager>(
        AGame::Service<Vesk::Tutorials::ITutorialsManager>());
    if (!Engine::IsAlive(tutorials) || !tutorials->IsTutorialActive())
        return;
    const auto controller = std::dynamic_pointer_cast<TutorialControllerCore>(tutorials->TutorialInstance());
    if (!Engine::IsAlive(controller))
        return;
    // Between two steps the next one is not there yet: nobody moves.
    if (controller->IsCurrentStepFinished())
    {
        _holding = true;
        return;
    }
    const int32_t index = controller->CurrentStepIndex();
    const Engine::Ptr<ATutorialStep> step = controller->GetStepOfList(index);
    // The index alone would not do, since another list or another tutorial has a step of the same
    // number.
    const StepKey key{controller, controller->TutorialStepList().get(), index};
    if (step == nullptr || !WaitsForPlayer(*step) || IsDone(key))
        return;
    // The patience belongs to one step, so a new key starts the count at zero. The first attempt
    // makes it 1, and a step that is never ready is given up on attempt number kPatienceFrames.
    if (!(key == _pendingKey))
    {
        _pendingKey = key;
        _pendingFrames = 0;
    }
    ++_pendingFrames;
    _holding = true;
    std::string reason;
    switch (TryPlay(*controller, *step, reason))
    {
    case Attempt::Played:
        // Marked at once, because the step may remain the current one for some frames and would
        // otherwise be played a second time.
        MarkDone(key);
        ++_played;
        return;
    case Attempt::NotYet:
        if (_pendingFrames >= kPatienceFrames)
            GiveUp(*controller, index, reason);
        return;
    case Attempt::Never:
        GiveUp(*controller, index, reason);
        return;
    }
}

bool TutorialStepDriver::WaitsForPlayer(const ATutorialStep& step)
{
    switch (step.StepType())
    {
    case TutorialStepType::TapToContinue:
    case TutorialStepType::ClickButton:
    case TutorialStepType::ClickButtonWithExpiration:
    // Counted as waiting although TryPlay has no way to play it: that way it is reported and given
    // up, not passed over in silence.
    case TutorialStepType::Drag:
        return true;
    case TutorialStepType::WaitUntil:
        return StepDriverGearDrag(step) != nullptr;
    default:
        return false;
    }
}

TutorialStepDriver::Attempt TutorialStepDriver::TryPlay(const TutorialControllerCore& controller,
                                                        const ATutorialStep& step, std::string& reason)
{
    switch (step.StepType())
    {
    case TutorialStepType::TapToContinue:
        return TryTap(controller, reason);
    case TutorialStepType::ClickButton:
    case TutorialStepType::ClickButtonWithExpiration:
        return TryPress(controller, reason);
    case TutorialStepType::WaitUntil:
        return TryDrag(step, reason);
    default:
        reason = "a drag of the tutorial's own overlay is not played, only gear drags on the level's board";
        return Attempt::Never;
    }
}

TutorialStepDriver::Attempt TutorialStepDriver::TryTap(const TutorialControllerCore& controller,
                                                       std::string& reason) const
{
    const Engine::Ptr<Engine::Button>& button = controller.ContinueButton();
    if (!Engine::IsAlive(button))
    {
        reason = "the tutorial has no continue button";
        return Attempt::Never;
    }
    // It takes taps once its delay has passed.
    if (!button->IsActive() || !button->IsInteractable())
    {
        // The reason is filled in on each failed attempt but reaches the log only when the
        // patience runs out, hence the wording in the past.
        reason = "the continue button never took a tap";
        return Attempt::NotYet;
    }
    Engine::PointerEventData pointer = StepDriverPointerAt(*button->gameObject());
    Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(
        button->gameObject(), [&pointer](Engine::IPointerClickHandler& handler) { handler.OnPointerClick(pointer); });
    return Attempt::Played;
}

TutorialStepDriver::Attempt TutorialStepDriver::TryPress(const TutorialControllerCore& controller,
                                                         std::string& reason) const
{
    const Engine::Ptr<Vesk::Tutorials::TutorialPointerEventListener>& overlay = controller.ButtonOverlay();
    if (!Engine::IsAlive(overlay))
    {
        reason = "the tutorial has no button overlay";
        return Attempt::Never;
    }
    if (!overlay->isActiveAndEnabled())
    {
        reason = "the overlay over the step's button was never shown";
        return Attempt::NotYet;
    }
    // A whole press, as a finger gives it: the overlay passes on the part the step waits for.
    const Engine::Ptr<Engine::GameObject> target = overlay->gameObject();
    Engine::PointerEventData pointer = StepDriverPointerAt(*target);
    Engine::ExecuteEvents::Execute<Engine::IPointerDownHandler>(
        target, [&pointer](Engine::IPointerDownHandler& handler) { handler.OnPointerDown(pointer); });
    Engine::ExecuteEvents::Execute<Engine::IPointerUpHandler>(
        target, [&pointer](Engine::IPointerUpHandler& handler) { handler.OnPointerUp(pointer); });
    Engine::ExecuteEvents::Execute<Engine::IPointerClickHandler>(
        target, [&pointer](Engine::IPointerClickHandler& handler) { handler.OnPointerClick(pointer); });
    return Attempt::Played;
}

TutorialStepDriver::Attempt TutorialStepDriver::TryDrag(const ATutorialStep& step, std::string& reason)
{
    // The checks that follow run from lasting to passing obstacles. A missing board, an
    // unsupported route or a missing cell ends in Never and is given up in the same frame;
    // dragging switched off or a gear not found yet ends in NotYet and is tried again.
    const auto wait = StepDriverGearDrag(step);
    const Engine::Ptr<ABaseGearDefinition>& gear = wait->GearDefinition();
    const std::string gearName = gear != nullptr ? gear->Name() : std::string("no gear");
    const Engine::Ptr<DragManager> drags = _board != nullptr ? _board->DragManager() : nullptr;
    const auto levels = AGame::Service<LevelManager>();
    const auto handler = Engine::IsAlive(levels) ? levels->LevelSceneHandler() : nullptr;
    if (!Engine::IsAlive(drags) || !Engine::IsAlive(handler))
    {
        reason = "no level board to drag " + gearName + " on";
        return Attempt::Never;
    }
    const DragPosition& from = wait->SourcePosition();
    const DragPosition& to = wait->TargetPosition();
    if (to.Type() != DragPositionType::Grid ||
        (from.Type() != DragPositionType::Grid && from.Type() != DragPositionType::Shop))
    {
        reason = fmt::format("a drag of {} from {} to {} is not played, only drags from the shop or the grid onto the "
                             "grid",
                             gearName, StepDriverPlaceName(from.Type()), StepDriverPlaceName(to.Type()));
        return Attempt::Never;
    }
    const auto& grid = handler->GridController();
    Engine::Ptr<GridSlotController> target;
    if (!Engine::IsAlive(grid) || !grid->TryGetSlot(to.Position(), target))
    {
        reason = fmt::format("the grid has no cell ({}, {}) to drop {} on", to.Position().x, to.Position().y, gearName);
        return Attempt::Never;
    }
    // Only in a build phase, with no finger down.
    if (!drags->IsDraggingEnabled() || drags->IsDragging() || Engine::Input::touchCount() > 0)
    {
        reason = fmt::format("{} could not be dragged: dragging stayed off", gearName);
        return Attempt::NotYet;
    }
    // Stays null unless the gear is really there. In the shop it is searched by its definition,
    // whatever slot it lies in; on the grid the slot at the given cell must hold a gear of exactly
    // this definition.
    Engine::Ptr<ASlotController> source;
    if (from.Type() == DragPositionType::Shop)
    {
        Engine::Ptr<ShopSlotController> slot;
        if (const auto& shop = handler->GearShopController();
            Engine::IsAlive(shop) && shop->TryGetShopSlotWithGear(gear, slot))
            source = slot;
    }
    else if (Engine::Ptr<GridSlotController> slot; grid->TryGetSlot(from.Position(), slot) &&
                                                   Engine::IsAlive(slot->CurrentGear()) &&
                                                   slot->CurrentGear()->BaseGearDefinition() == gear)
    {
        source = slot;
    }
    if (!Engine::IsAlive(source))
    {
        reason = fmt::format("{} was never found in {}", gearName, StepDriverPlaceName(from.Type()));
        return Attempt::NotYet;
    }
    // The first part of the gesture is made in this frame, and Act makes the rest in the following
    // ones. Played therefore means that the drag has begun; the screen positions are those of this
    // moment.
    _gesture.emplace(kStepDriverFinger, _board->ScreenPositionOf(*source), _board->ScreenPositionOf(*target));
    _gesture->Step();
    return Attempt::Played;
}

void TutorialStepDriver::GiveUp(const TutorialControllerCore& controller, int32_t index, const std::string& reason)
{
    // `_pendingKey` is the failing step, since Act sets it before each attempt. Marking it done
    // keeps the error to one line, and clearing `_holding` frees the automatic player in the same
    // frame.
    MarkDone(_pendingKey);
    ++_givenUp;
    _holding = false;
    const auto& list = controller.TutorialStepList();
    const Engine::Ptr<ATutorialStep> step = controller.GetStepOfList(index);
    VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<TutorialStepDriver>() +
                     fmt::format("Tutorial '{}' step {} ({}) is not played: {}; the automatic player goes on",
                                 list != nullptr ? list->Name() : std::string("NULL"), index,
                                 step != nullptr ? step->GetStepSummary() : std::string("no step"), reason));
}

} // namespace Cogfront
