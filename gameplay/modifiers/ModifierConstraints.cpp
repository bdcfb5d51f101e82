/*
 * Decides which receivers a constrained modifier may reach, by the receiver's runtime type and,
 * for units, its team.
 */
#include "gameplay/gears/ABaseGearController.h"
#include "gameplay/gears/AGearAction.h"
#include "gameplay/modifiers/EnemyUnitModifierConstraint.h"
#include "gameplay/modifiers/GearModifierConstraint.h"
#include "gameplay/modifiers/PlayerUnitModifierConstraint.h"
#include "gameplay/units/AUnitController.h"

namespace Cogfront
{
namespace
{

// The side a unit fights on: 0 the player's, 1 the enemy's.
bool IsUnitOfTeam(const Vesk::Modifiers::IModifierReceiver* receiver, int32_t team)
{
    // The cast gives null both for a null receiver and for one that is no unit, so either is
    // refused before Team() is read.
    const auto* unit = dynamic_cast<const AUnitController*>(receiver);
    return unit != nullptr && unit->Team() == team;
}

} // namespace

bool PlayerUnitModifierConstraint::CanApplyTo(const Vesk::Modifiers::IModifierReceiver* receiver) const
{
    return IsUnitOfTeam(receiver, 0);
}

bool EnemyUnitModifierConstraint::CanApplyTo(const Vesk::Modifiers::IModifierReceiver* receiver) const
{
    return IsUnitOfTeam(receiver, 1);
}

bool GearModifierConstraint::CanApplyTo(const Vesk::Modifiers::IModifierReceiver* receiver) const
{
    // Either cast is enough, and a null receiver fails both.
    return dynamic_cast<const ABaseGearController<>*>(receiver) != nullptr ||
           dynamic_cast<const AGearAction*>(receiver) != nullptr;
}

} // namespace Cogfront
