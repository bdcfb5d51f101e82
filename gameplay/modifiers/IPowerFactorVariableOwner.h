#pragma once

#include "progression/modifiers/FloatModifiableVariable.h"
#include "progression/modifiers/IModifierReceiver.h"

namespace Cogfront
{

/// A receiver whose power factor modifiers change.
class IPowerFactorVariableOwner : public virtual Vesk::Modifiers::IModifierReceiver
{
public:
    /// The power factor.
    virtual Vesk::Modifiers::FloatModifiableVariable& PowerFactor() = 0;
};

} // namespace Cogfront
