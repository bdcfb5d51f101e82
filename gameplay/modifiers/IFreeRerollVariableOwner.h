#pragma once

#include "progression/modifiers/IntModifiableVariable.h"
#include "progression/modifiers/IModifierReceiver.h"

namespace Cogfront
{

/// A receiver whose number of free shop rerolls modifiers change.
class IFreeRerollVariableOwner : public virtual Vesk::Modifiers::IModifierReceiver
{
public:
    /// The number of free shop rerolls.
    virtual Vesk::Modifiers::IntModifiableVariable& FreeReroll() = 0;
};

} // namespace Cogfront
