#pragma once

#include "progression/modifiers/AModifierApplyConstraint.h"

namespace Cogfront
{

/// Lets a modifier reach the player's units only.
class PlayerUnitModifierConstraint : public Vesk::Modifiers::AModifierApplyConstraint
{
public:
    /// "Player".
    std::string UniqueID() const override { return "Player"; }
    bool CanApplyTo(const Vesk::Modifiers::IModifierReceiver* receiver) const override;
    /// Any modifier may carry it.
    bool CanConstraint(const Vesk::Modifiers::IModifier&) const override { return true; }
};

} // namespace Cogfront
