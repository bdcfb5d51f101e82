#pragma once

#include "progression/modifiers/FloatModifiableVariable.h"
#include "progression/modifiers/IModifierReceiver.h"

namespace Cogfront
{

/// A receiver whose critical chance modifiers change.
class ICriticalChanceVariableOwner : public virtual Vesk::Modifiers::IModifierReceiver
{
public:
    /// The critical chance.
    virtual Vesk::Modifiers::FloatModifiableVariable& CriticalChance() = 0;
};

} // namespace Cogfront
