#pragma once

#include "progression/modifiers/FloatModifiableVariable.h"
#include "progression/modifiers/IModifierReceiver.h"

namespace Cogfront
{

/// A receiver whose maximum shield modifiers change.
class IMaxShieldVariableOwner : public virtual Vesk::Modifiers::IModifierReceiver
{
public:
    /// The maximum shield.
    virtual Vesk::Modifiers::FloatModifiableVariable& MaxShield() = 0;
};

} // namespace Cogfront
