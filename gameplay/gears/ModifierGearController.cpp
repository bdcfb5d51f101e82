/*
 * Runs the gear that alters its group's speed: it takes the modifier from its definition, shows
 * the value as text and hands the modifier to the source's hit.
 */
#include "gameplay/gears/ModifierGearController.h"

#include "gameplay/gears/AGearSpeedModifier.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"

namespace Cogfront
{

ModifierGearController::ModifierGearController() { SetKind(this, this, nullptr); }

const Engine::Ptr<AGearSpeedModifier>& ModifierGearController::SpeedModifier() const
{
    // The return type is a reference, so the empty result needs an object that outlives the call.
    static const Engine::Ptr<AGearSpeedModifier> none;
    return GearDefinition() != nullptr ? GearDefinition()->Modifier() : none;
}

void ModifierGearController::InitializeInternal(const Engine::Ptr<ModifierGearDefinition>& gearDefinition)
{
    // Reads the parameter, since SpeedModifier() goes by the definition that the base call below
    // stores.
    if (Engine::IsAlive(m_ModifierText) && gearDefinition->Modifier() != nullptr)
        m_ModifierText->SetText(gearDefinition->Modifier()->GetFormattedValue());
    ATransmissionGearController<ModifierGearDefinition>::InitializeInternal(gearDefinition);
}

void ModifierGearController::SetSortingLayer(const std::string& sortingLayer)
{
    TransmissionGearDetail::ApplySortingLayer(gameObject(), m_ModifierText, sortingLayer);
}

} // namespace Cogfront
