#pragma once

#include "progression/modifiers/FloatModifiableVariable.h"
#include "progression/modifiers/IModifierReceiver.h"

namespace Cogfront
{

/// A receiver whose damage modifiers change.
class IDamageVariableOwner : public virtual Vesk::Modifiers::IModifierReceiver
{
public:
    /// The damage of one hit.
    virtual Vesk::Modifiers::FloatModifiableVariable& Damage() = 0;
};

} // namespace Cogfront
