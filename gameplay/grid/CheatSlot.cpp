/*
 * Ties one gear definition to a tile and turns clicks on that tile into gears on the grid.
 * `Initialize` picks the display state from the definition's class, applies its look, keeps the
 * definition and subscribes `OnClick` to the button. The views have to be set before that, because
 * they are read there and not again later. `OnClick` looks up the level, grid and factory anew on
 * each click, so the tile keeps no reference to a level.
 */
#include "gameplay/grid/CheatSlot.h"

#include <string>

#include "core/globalmanager/AGame.h"
#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/gears/GearDefinitions.h"
#include "gameplay/gears/GearFactory.h"
#include "gameplay/grid/GridController.h"
#include "gameplay/grid/GridSlotController.h"
#include "gameplay/level/LevelManager.h"
#include "gameplay/level/LevelSceneHandler.h"
#include "platform/object/TypeName.h"
#include "platform/ui/Button.h"
#include "presentation/visualpresets/VisualPresetBundle.h"
#include "presentation/visualpresets/VisualPresetDisplay.h"
#include "ui/statecontrols/AMultiStateBehaviour.h"

namespace Cogfront
{

using Vesk::Core::LogHeader;
using Vesk::Core::GlobalManager::AGame;

void CheatSlot::SetViews(Engine::Ptr<Vesk::StateControls::StateChange::AMultiStateBehaviour> gearTypeMultiState,
                         std::vector<Engine::Ptr<Vesk::VisualPresets::VisualPresetDisplay>> visualPresetDisplays,
                         Engine::Ptr<Engine::Button> button)
{
    m_GearTypeMultiState = std::move(gearTypeMultiState);
    m_VisualPresetDisplays = std::move(visualPresetDisplays);
    m_Button = std::move(button);
}

void CheatSlot::Initialize(const Engine::Ptr<ABaseGearDefinition>& gearDefinition)
{
    std::string kind;
    // The first cast that succeeds decides the kind. A null definition fails all three casts and
    // ends in the error branch, where the null test keeps `typeid` from dereferencing it.
    if (std::dynamic_pointer_cast<ActionGearDefinition>(gearDefinition) != nullptr)
        kind = "Action";
    else if (std::dynamic_pointer_cast<SourceGearDefinition>(gearDefinition) != nullptr)
        kind = "Source";
    else if (std::dynamic_pointer_cast<ModifierGearDefinition>(gearDefinition) != nullptr)
        kind = "Modifier";
    else
        VDEBUG_LOG_ERROR(LogHeader::For<CheatSlot>() + "Unknown gear type " +
                         (gearDefinition != nullptr ? Engine::TypeName(typeid(*gearDefinition)) : std::string("null")));
    // `kind` stays empty when no cast matched, and then the state display keeps whatever it showed
    // before.
    if (!kind.empty() && Engine::IsAlive(m_GearTypeMultiState))
        m_GearTypeMultiState->ApplyState(kind);
    if (gearDefinition != nullptr)
        for (const auto& display : m_VisualPresetDisplays)
            if (Engine::IsAlive(display))
                display->ApplyPresets(gearDefinition->VisualPresetBundle().get());
    // Kept even when it is null or of an unknown kind, so `OnClick` hands the factory exactly what
    // was given here.
    _gearDefinition = gearDefinition;
    // The weak binding means that the button's listener does not keep this tile alive.
    if (Engine::IsAlive(m_Button))
        m_Button->onClick().AddListener(Engine::Delegate<void()>::BindWeak(SharedAs<CheatSlot>(), &CheatSlot::OnClick));
}

void CheatSlot::OnClick()
{
    Engine::Ptr<LevelManager> levels;
    if (!AGame::TryGetService(levels) || !Engine::IsAlive(levels->LevelSceneHandler()))
        return;
    const auto& handler = levels->LevelSceneHandler();
    const Engine::Ptr<GridController> grid = handler->GridController();
    const Engine::Ptr<GearFactory> factory = handler->GearFactory();
    Engine::Ptr<GridSlotController> slot;
    // The checks run left to right: the grid must be alive before it is asked for a slot. Finding
    // the slot before making the gear means that a full grid returns without creating a gear that
    // has nowhere to go.
    if (!Engine::IsAlive(grid) || !Engine::IsAlive(factory) || !grid->TryGetFreeSlot(slot))
        return;
    const Engine::Ptr<ABaseGearController<>> gear = factory->CreateGear(_gearDefinition);
    // The slot has only been looked up so far, so leaving here changes nothing on the grid.
    if (gear == nullptr)
    {
        VDEBUG_LOG_ERROR(LogHeader::For<CheatSlot>() + "No gear made for the tile: nothing placed");
        return;
    }
    slot->SetGear(gear);
}

} // namespace Cogfront
