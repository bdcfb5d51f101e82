#pragma once

#include "gameplay/modifiers/IDodgeChanceVariableOwner.h"
#include "progression/modifiers/AFloatModifier.h"

namespace Cogfront
{

/// Changes the dodge chance of its owners.
class DodgeChanceModifier : public Vesk::Modifiers::AFloatModifier<IDodgeChanceVariableOwner, DodgeChanceModifier>
{
public:
    Vesk::Modifiers::FloatModifiableVariable& GetVariable(IDodgeChanceVariableOwner& owner) override
    {
        return owner.DodgeChance();
    }
};

} // namespace Cogfront
