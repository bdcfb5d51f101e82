#pragma once

#include "gameplay/modifiers/IMaxShieldVariableOwner.h"
#include "progression/modifiers/AFloatModifier.h"

namespace Cogfront
{

/// Changes the maximum shield of its owners.
class PlayerMaxShieldModifier : public Vesk::Modifiers::AFloatModifier<IMaxShieldVariableOwner, PlayerMaxShieldModifier>
{
public:
    Vesk::Modifiers::FloatModifiableVariable& GetVariable(IMaxShieldVariableOwner& owner) override
    {
        return owner.MaxShield();
    }
};

} // namespace Cogfront
