#include "gameplay/modifiers/GameplayModifierTypes.h"

#include "gameplay/modifiers/DamageModifier.h"
#include "gameplay/modifiers/IAttackSpeedVariableOwner.h"
#include "gameplay/modifiers/IDodgeChanceVariableOwner.h"
#include "gameplay/modifiers/ISourceGearSpeedMultiplierVariableOwner.h"
#include "gameplay/modifiers/MaxHealthModifier.h"
#include "platform/reflection/TypeBuilder.h"

namespace Cogfront
{

void RegisterGameplayModifierTypes(Engine::TypeRegistry& types)
{
    types.Register<IMaxHealthVariableOwner>("Cogfront.IMaxHealthVariableOwner")
        .Interface<Vesk::Modifiers::IModifierReceiver>()
        .AsInterface();
    types.Register<IDamageVariableOwner>("Cogfront.IDamageVariableOwner")
        .Interface<Vesk::Modifiers::IModifierReceiver>()
        .AsInterface();
    types.Register<ISourceGearSpeedMultiplierVariableOwner>("Cogfront.ISourceGearSpeedMultiplierVariableOwner")
        .Interface<Vesk::Modifiers::IModifierReceiver>()
        .AsInterface();
    types.Register<IDodgeChanceVariableOwner>("Cogfront.IDodgeChanceVariableOwner")
        .Interface<Vesk::Modifiers::IModifierReceiver>()
        .AsInterface();
    types.Register<IAttackSpeedVariableOwner>("Cogfront.IAttackSpeedVariableOwner")
        .Interface<Vesk::Modifiers::IModifierReceiver>()
        .AsInterface();
    types.Register<MaxHealthModifier>("Cogfront.MaxHealthModifier").Base<Vesk::Modifiers::AFloatModifier<>>().Factory();
    types.Register<DamageModifier>("Cogfront.DamageModifier").Base<Vesk::Modifiers::AFloatModifier<>>().Factory();
}

} // namespace Cogfront
