#pragma once

#include "progression/modifiers/FloatModifiableVariable.h"
#include "progression/modifiers/IModifierReceiver.h"

namespace Cogfront
{

/// A receiver whose critical damage multiplier modifiers change.
class ICriticalDamageVariableOwner : public virtual Vesk::Modifiers::IModifierReceiver
{
public:
    /// The critical damage multiplier.
    virtual Vesk::Modifiers::FloatModifiableVariable& CriticalMultiplier() = 0;
};

} // namespace Cogfront
