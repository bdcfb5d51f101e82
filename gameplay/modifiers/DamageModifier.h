#pragma once

#include "gameplay/modifiers/IDamageVariableOwner.h"
#include "progression/modifiers/AFloatModifier.h"

namespace Cogfront
{

/// Changes the damage of its owners.
class DamageModifier : public Vesk::Modifiers::AFloatModifier<IDamageVariableOwner, DamageModifier>
{
public:
    Vesk::Modifiers::FloatModifiableVariable& GetVariable(IDamageVariableOwner& owner) override
    {
        return owner.Damage();
    }
};

} // namespace Cogfront
