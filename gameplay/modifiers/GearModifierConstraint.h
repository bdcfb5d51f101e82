#pragma once

#include "progression/modifiers/AModifierApplyConstraint.h"

namespace Cogfront
{

/// Lets a modifier reach gears and gear actions only.
class GearModifierConstraint : public Vesk::Modifiers::AModifierApplyConstraint
{
public:
    /// "Gears".
    std::string UniqueID() const override { return "Gears"; }
    bool CanApplyTo(const Vesk::Modifiers::IModifierReceiver* receiver) const override;
    /// Any modifier may carry it.
    bool CanConstraint(const Vesk::Modifiers::IModifier&) const override { return true; }
};

} // namespace Cogfront
