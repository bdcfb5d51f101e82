#pragma once

#include "gameplay/modifiers/IFreeRerollVariableOwner.h"
#include "progression/modifiers/AIntModifier.h"

namespace Cogfront
{

/// Changes the number of free shop rerolls of its owners.
class FreeRerollModifier : public Vesk::Modifiers::AIntModifier<IFreeRerollVariableOwner, FreeRerollModifier>
{
public:
    Vesk::Modifiers::IntModifiableVariable& GetVariable(IFreeRerollVariableOwner& owner) override
    {
        return owner.FreeReroll();
    }
};

} // namespace Cogfront
