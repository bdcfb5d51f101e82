#pragma once

#include "gameplay/modifiers/IShopLuckVariableOwner.h"
#include "progression/modifiers/AFloatModifier.h"

namespace Cogfront
{

/// Changes the shop luck of its owners.
class ShopLuckModifier : public Vesk::Modifiers::AFloatModifier<IShopLuckVariableOwner, ShopLuckModifier>
{
public:
    Vesk::Modifiers::FloatModifiableVariable& GetVariable(IShopLuckVariableOwner& owner) override
    {
        return owner.ShopLuck();
    }
};

} // namespace Cogfront
