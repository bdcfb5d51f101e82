#pragma once

#include "progression/modifiers/FloatModifiableVariable.h"
#include "progression/modifiers/IModifierReceiver.h"

namespace Cogfront
{

/// A receiver whose shop luck modifiers change.
class IShopLuckVariableOwner : public virtual Vesk::Modifiers::IModifierReceiver
{
public:
    /// The chance, from 0 to 1, that a random offer is lucky.
    virtual Vesk::Modifiers::FloatModifiableVariable& ShopLuck() = 0;
};

} // namespace Cogfront
