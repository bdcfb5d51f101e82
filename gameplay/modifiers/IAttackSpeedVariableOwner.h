#pragma once

#include "progression/modifiers/FloatModifiableVariable.h"
#include "progression/modifiers/IModifierReceiver.h"

namespace Cogfront
{

/// A receiver whose attack speed modifiers change.
class IAttackSpeedVariableOwner : public virtual Vesk::Modifiers::IModifierReceiver
{
public:
    /// Attacks per second.
    virtual Vesk::Modifiers::FloatModifiableVariable& AttackSpeed() = 0;
};

} // namespace Cogfront
