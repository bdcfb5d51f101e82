/*
 * Exposes the action's own power factor by address, so a modifier that changes it acts on this
 * very action.
 */
#include "gameplay/gearactions/APowerFactorGearAction.h"

namespace Cogfront
{

APowerFactorGearAction::APowerFactorGearAction() = default;

Engine::Seq<Vesk::Modifiers::AModifiableVariable*> APowerFactorGearAction::GetAllModifiableVariables()
{
    return Engine::Seq<Vesk::Modifiers::AModifiableVariable*>::Of({&_powerFactor});
}

} // namespace Cogfront
