#pragma once

#include "progression/modifiers/FloatModifiableVariable.h"
#include "progression/modifiers/IModifierReceiver.h"

namespace Cogfront
{

/// A receiver whose maximum health modifiers change.
class IMaxHealthVariableOwner : public virtual Vesk::Modifiers::IModifierReceiver
{
public:
    /// The maximum health.
    virtual Vesk::Modifiers::FloatModifiableVariable& MaxHealth() = 0;
};

} // namespace Cogfront
