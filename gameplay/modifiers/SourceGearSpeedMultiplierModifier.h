/*
 * Points the inherited float modifier logic at the owner's source-gear speed multiplier, returned
 * by reference, so the modifier works on the variable the owner exposes and not on a copy.
 */
#pragma once

#include "gameplay/modifiers/ISourceGearSpeedMultiplierVariableOwner.h"
#include "progression/modifiers/AFloatModifier.h"

namespace Cogfront
{

/// Changes the source-gear speed multiplier of its owners.
class SourceGearSpeedMultiplierModifier
    : public Vesk::Modifiers::AFloatModifier<ISourceGearSpeedMultiplierVariableOwner, SourceGearSpeedMultiplierModifier>
{
public:
    Vesk::Modifiers::FloatModifiableVariable& GetVariable(ISourceGearSpeedMultiplierVariableOwner& owner) override
    {
        return owner.SourceGearSpeedMultiplier();
    }
};

} // namespace Cogfront
