#pragma once

#include "progression/modifiers/AModifierApplyConstraint.h"

namespace Cogfront
{

/// Lets a modifier reach the enemy's units only.
class EnemyUnitModifierConstraint : public Vesk::Modifiers::AModifierApplyConstraint
{
public:
    /// "Enemy".
    std::string UniqueID() const override { return "Enemy"; }
    bool CanApplyTo(const Vesk::Modifiers::IModifierReceiver* receiver) const override;
    /// Any modifier may carry it.
    bool CanConstraint(const Vesk::Modifiers::IModifier&) const override { return true; }
};

} // namespace Cogfront
