#pragma once

#include "gameplay/modifiers/IAttackSpeedVariableOwner.h"
#include "progression/modifiers/AFloatModifier.h"

namespace Cogfront
{

/// Changes the attack speed of its owners.
class AttackSpeedModifier : public Vesk::Modifiers::AFloatModifier<IAttackSpeedVariableOwner, AttackSpeedModifier>
{
public:
    Vesk::Modifiers::FloatModifiableVariable& GetVariable(IAttackSpeedVariableOwner& owner) override
    {
        return owner.AttackSpeed();
    }
};

} // namespace Cogfront
