#pragma once

#include "progression/modifiers/FloatModifiableVariable.h"
#include "progression/modifiers/IModifierReceiver.h"

namespace Cogfront
{

/// A receiver whose source-gear speed multiplier modifiers change.
class ISourceGearSpeedMultiplierVariableOwner : public virtual Vesk::Modifiers::IModifierReceiver
{
public:
    /// The speed multiplier of a source gear: every duration of its turn is divided by it.
    virtual Vesk::Modifiers::FloatModifiableVariable& SourceGearSpeedMultiplier() = 0;
};

} // namespace Cogfront
