#pragma once

#include "gameplay/modifiers/ICriticalDamageVariableOwner.h"
#include "progression/modifiers/AFloatModifier.h"

namespace Cogfront
{

/// Changes the critical damage multiplier of its owners.
class CriticalMultiplierModifier
    : public Vesk::Modifiers::AFloatModifier<ICriticalDamageVariableOwner, CriticalMultiplierModifier>
{
public:
    Vesk::Modifiers::FloatModifiableVariable& GetVariable(ICriticalDamageVariableOwner& owner) override
    {
        return owner.CriticalMultiplier();
    }
};

} // namespace Cogfront
