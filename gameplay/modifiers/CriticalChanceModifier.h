/*
 * Points the inherited float modifier logic at the critical chance variable that an owner exposes,
 * returned by reference so that no copy is changed instead.
 */
#pragma once

#include "gameplay/modifiers/ICriticalChanceVariableOwner.h"
#include "progression/modifiers/AFloatModifier.h"

namespace Cogfront
{

/// Changes the critical chance of its owners.
class CriticalChanceModifier
    : public Vesk::Modifiers::AFloatModifier<ICriticalChanceVariableOwner, CriticalChanceModifier>
{
public:
    Vesk::Modifiers::FloatModifiableVariable& GetVariable(ICriticalChanceVariableOwner& owner) override
    {
        return owner.CriticalChance();
    }
};

} // namespace Cogfront
