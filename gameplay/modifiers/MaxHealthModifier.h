#pragma once

#include "gameplay/modifiers/IMaxHealthVariableOwner.h"
#include "progression/modifiers/AFloatModifier.h"

namespace Cogfront
{

/// Changes the maximum health of its owners.
class MaxHealthModifier : public Vesk::Modifiers::AFloatModifier<IMaxHealthVariableOwner, MaxHealthModifier>
{
public:
    Vesk::Modifiers::FloatModifiableVariable& GetVariable(IMaxHealthVariableOwner& owner) override
    {
        return owner.MaxHealth();
    }
};

} // namespace Cogfront
