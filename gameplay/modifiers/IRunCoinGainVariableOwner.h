#pragma once

#include "progression/modifiers/FloatModifiableVariable.h"
#include "progression/modifiers/IModifierReceiver.h"

namespace Cogfront
{

/// A receiver whose run-coin gain modifiers change.
class IRunCoinGainVariableOwner : public virtual Vesk::Modifiers::IModifierReceiver
{
public:
    /// The run-coin gain.
    virtual Vesk::Modifiers::FloatModifiableVariable& RunCoinGain() = 0;
};

} // namespace Cogfront
