#pragma once

#include "gameplay/modifiers/IPowerFactorVariableOwner.h"
#include "progression/modifiers/AFloatModifier.h"

namespace Cogfront
{

/// Changes the power factor of its owners.
class PowerFactorModifier : public Vesk::Modifiers::AFloatModifier<IPowerFactorVariableOwner, PowerFactorModifier>
{
public:
    Vesk::Modifiers::FloatModifiableVariable& GetVariable(IPowerFactorVariableOwner& owner) override
    {
        return owner.PowerFactor();
    }
};

} // namespace Cogfront
