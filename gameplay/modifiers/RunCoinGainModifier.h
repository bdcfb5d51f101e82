#pragma once

#include "gameplay/modifiers/IRunCoinGainVariableOwner.h"
#include "progression/modifiers/AFloatModifier.h"

namespace Cogfront
{

/// Changes the run-coin gain of its owners.
class RunCoinGainModifier : public Vesk::Modifiers::AFloatModifier<IRunCoinGainVariableOwner, RunCoinGainModifier>
{
public:
    Vesk::Modifiers::FloatModifiableVariable& GetVariable(IRunCoinGainVariableOwner& owner) override
    {
        return owner.RunCoinGain();
    }
};

} // namespace Cogfront
