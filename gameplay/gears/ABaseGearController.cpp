/*
 * Holds the parts of the gear component that do not depend on a gear's definition type, plus the
 * helpers its typed template calls. Those helpers sit here so that the header can work with
 * forward declarations of the display and toggle types. A typed gear's Initialize runs the untyped
 * one first, then casts the definition and calls either ApplyLook or LogWrongDefinition.
 */
#include "gameplay/gears/ABaseGearController.h"

#include "gameplay/dragging/GearDragController.h"
#include "gameplay/gears/ABaseGearDefinition.h"
#include "gameplay/grid/ASlotController.h"
#include "presentation/visualpresets/VisualPresetBundle.h"
#include "presentation/visualpresets/VisualPresetDisplay.h"
#include "ui/statecontrols/toggles/AToggleableBehaviour.h"

namespace Cogfront
{

// Held weakly, so the gear does not keep its slot alive, and CurrentSlot gives null once the slot
// is gone.
void ABaseGearController<>::SetCurrentSlot(const Engine::Ptr<ASlotController>& slot) { _currentSlot = slot; }

void ABaseGearController<>::Initialize(const Engine::Ptr<ABaseGearDefinition>& gearDefinition)
{
    static_cast<void>(gearDefinition);
    if (const auto dragController = GetComponent<GearDragController>())
        dragController->Initialize(SharedAs<ABaseGearController<>>());
}

void ABaseGearController<>::SetHighlightedMerge(bool state)
{
    // Acts only on a real change, so repeated calls with the same state do not reach the toggle.
    if (Engine::IsAlive(m_MergeHighlight) && m_MergeHighlight->State() != state)
        m_MergeHighlight->SetState(state, false);
}

Engine::Seq<Vesk::Modifiers::AModifiableVariable*> ABaseGearController<>::GetAllModifiableVariables() { return {}; }

Engine::Seq<ABaseGearController<>::ReceiverPtr> ABaseGearController<>::GetChildModifierReceivers() { return {}; }

void ABaseGearController<>::SetMergeHighlight(Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour> highlight)
{
    m_MergeHighlight = std::move(highlight);
}

// An override in a derived gear must call this one, or listeners never hear of the destruction.
void ABaseGearController<>::OnDestroy() { _onGearDestroyedSignal.Dispatch(SharedAs<ABaseGearController<>>()); }

namespace GearControllerDetail
{

void LogWrongDefinition(const Engine::Ptr<ABaseGearDefinition>& gearDefinition, const std::string& expectedType)
{
    // A null definition ends up here too, since casting null gives null; it is logged under the
    // name "null".
    VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<ABaseGearController<>>() + "Gear definition " +
                     (gearDefinition != nullptr ? gearDefinition->Name() : std::string("null")) + " is not of type " +
                     expectedType);
}

void ApplyLook(const Engine::Ptr<Vesk::VisualPresets::VisualPresetDisplay>& display,
               const Engine::Ptr<ABaseGearDefinition>& gearDefinition)
{
    // With any of the three absent, the display keeps the look it had.
    if (Engine::IsAlive(display) && gearDefinition != nullptr && gearDefinition->VisualPresetBundle() != nullptr)
        display->ApplyPresets(gearDefinition->VisualPresetBundle().get());
}

void TogglePreview(const Engine::Ptr<Vesk::StateControls::Toggle::AToggleableBehaviour>& toggle, bool state)
{
    if (Engine::IsAlive(toggle))
        toggle->SetState(state, false);
}

} // namespace GearControllerDetail

} // namespace Cogfront
