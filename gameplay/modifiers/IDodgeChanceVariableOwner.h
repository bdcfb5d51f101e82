#pragma once

#include "progression/modifiers/FloatModifiableVariable.h"
#include "progression/modifiers/IModifierReceiver.h"

namespace Cogfront
{

/// A receiver whose dodge chance modifiers change.
class IDodgeChanceVariableOwner : public virtual Vesk::Modifiers::IModifierReceiver
{
public:
    /// The chance, from 0 to 1, that a hit misses.
    virtual Vesk::Modifiers::FloatModifiableVariable& DodgeChance() = 0;
};

} // namespace Cogfront
