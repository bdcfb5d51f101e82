/*
 * Fills the type registry with the parts of the stat modifier system: the owner interfaces, the
 * modifiers that act on them, the constraints that limit their reach and the component that shows
 * a value. Twelve owner interfaces pair with twelve modifiers, and each modifier's GetVariable
 * takes the interface it is paired with. Interfaces are marked with AsInterface and get no
 * factory, while the concrete classes get one. A new stat therefore needs two entries, one of each
 * kind.
 */
#include "gameplay/modifiers/ModifierValueDisplay.h"
#include "gameplay/modifiers/GameplayModifierTypes.h"

#include "gameplay/modifiers/AttackSpeedModifier.h"
#include "gameplay/modifiers/CriticalChanceModifier.h"
#include "gameplay/modifiers/CriticalMultiplierModifier.h"
#include "gameplay/modifiers/DamageModifier.h"
#include "gameplay/modifiers/DodgeChanceModifier.h"
#include "gameplay/modifiers/EnemyUnitModifierConstraint.h"
#include "gameplay/modifiers/FreeRerollModifier.h"
#include "gameplay/modifiers/GearModifierConstraint.h"
#include "gameplay/modifiers/IAttackSpeedVariableOwner.h"
#include "gameplay/modifiers/ICriticalChanceVariableOwner.h"
#include "gameplay/modifiers/ICriticalDamageVariableOwner.h"
#include "gameplay/modifiers/IDodgeChanceVariableOwner.h"
#include "gameplay/modifiers/IFreeRerollVariableOwner.h"
#include "gameplay/modifiers/IMaxShieldVariableOwner.h"
#include "gameplay/modifiers/IPowerFactorVariableOwner.h"
#include "gameplay/modifiers/IRunCoinGainVariableOwner.h"
#include "gameplay/modifiers/IShopLuckVariableOwner.h"
#include "gameplay/modifiers/ISourceGearSpeedMultiplierVariableOwner.h"
#include "gameplay/modifiers/MaxHealthModifier.h"
#include "gameplay/modifiers/PlayerMaxShieldModifier.h"
#include "gameplay/modifiers/PlayerUnitModifierConstraint.h"
#include "gameplay/modifiers/PowerFactorModifier.h"
#include "gameplay/modifiers/RunCoinGainModifier.h"
#include "gameplay/modifiers/ShopLuckModifier.h"
#include "gameplay/modifiers/SourceGearSpeedMultiplierModifier.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"

namespace Cogfront
{

// Everything goes into the registry the caller passes, in one straight run with no check for an
// earlier call. The name strings are literals separate from the C++ types, so renaming a class
// leaves its registered name unchanged.
void RegisterGameplayModifierTypes(Engine::TypeRegistry& types)
{
    // The receiver link mirrors the C++ inheritance, where IModifierReceiver is a virtual base, so
    // a class that implements several of these interfaces still holds a single receiver. The
    // headers of this interface and of IDamageVariableOwner arrive through MaxHealthModifier.h and
    // DamageModifier.h.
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
    // The base given is AFloatModifier<>, with default template arguments, not the
    // AFloatModifier<IMaxHealthVariableOwner, MaxHealthModifier> that the class names as its
    // parent. ModifierValueDisplay casts to the same common type to read a value.
    types.Register<MaxHealthModifier>("Cogfront.MaxHealthModifier").Base<Vesk::Modifiers::AFloatModifier<>>().Factory();
    types.Register<DamageModifier>("Cogfront.DamageModifier").Base<Vesk::Modifiers::AFloatModifier<>>().Factory();
    types.Register<ICriticalChanceVariableOwner>("Cogfront.ICriticalChanceVariableOwner")
        .Interface<Vesk::Modifiers::IModifierReceiver>()
        .AsInterface();
    // Pairs with CriticalMultiplierModifier, although the two names differ.
    types.Register<ICriticalDamageVariableOwner>("Cogfront.ICriticalDamageVariableOwner")
        .Interface<Vesk::Modifiers::IModifierReceiver>()
        .AsInterface();
    // Pairs with PlayerMaxShieldModifier; the interface itself is not tied to a side.
    types.Register<IMaxShieldVariableOwner>("Cogfront.IMaxShieldVariableOwner")
        .Interface<Vesk::Modifiers::IModifierReceiver>()
        .AsInterface();
    types.Register<IRunCoinGainVariableOwner>("Cogfront.IRunCoinGainVariableOwner")
        .Interface<Vesk::Modifiers::IModifierReceiver>()
        .AsInterface();
    // This owner exposes an IntModifiableVariable, while the other owner interfaces expose a
    // FloatModifiableVariable.
    types.Register<IFreeRerollVariableOwner>("Cogfront.IFreeRerollVariableOwner")
        .Interface<Vesk::Modifiers::IModifierReceiver>()
        .AsInterface();
    types.Register<IShopLuckVariableOwner>("Cogfront.IShopLuckVariableOwner")
        .Interface<Vesk::Modifiers::IModifierReceiver>()
        .AsInterface();
    types.Register<IPowerFactorVariableOwner>("Cogfront.IPowerFactorVariableOwner")
        .Interface<Vesk::Modifiers::IModifierReceiver>()
        .AsInterface();
    types.Register<AttackSpeedModifier>("Cogfront.AttackSpeedModifier")
        .Base<Vesk::Modifiers::AFloatModifier<>>()
        .Factory();
    types.Register<DodgeChanceModifier>("Cogfront.DodgeChanceModifier")
        .Base<Vesk::Modifiers::AFloatModifier<>>()
        .Factory();
    types.Register<CriticalChanceModifier>("Cogfront.CriticalChanceModifier")
        .Base<Vesk::Modifiers::AFloatModifier<>>()
        .Factory();
    types.Register<CriticalMultiplierModifier>("Cogfront.CriticalMultiplierModifier")
        .Base<Vesk::Modifiers::AFloatModifier<>>()
        .Factory();
    types.Register<PlayerMaxShieldModifier>("Cogfront.PlayerMaxShieldModifier")
        .Base<Vesk::Modifiers::AFloatModifier<>>()
        .Factory();
    types.Register<RunCoinGainModifier>("Cogfront.RunCoinGainModifier")
        .Base<Vesk::Modifiers::AFloatModifier<>>()
        .Factory();
    // The integer base matches the class's own parent template; the float base used by the other
    // modifiers would contradict it.
    types.Register<FreeRerollModifier>("Cogfront.FreeRerollModifier").Base<Vesk::Modifiers::AIntModifier<>>().Factory();
    types.Register<ShopLuckModifier>("Cogfront.ShopLuckModifier").Base<Vesk::Modifiers::AFloatModifier<>>().Factory();
    types.Register<SourceGearSpeedMultiplierModifier>("Cogfront.SourceGearSpeedMultiplierModifier")
        .Base<Vesk::Modifiers::AFloatModifier<>>()
        .Factory();
    types.Register<PowerFactorModifier>("Cogfront.PowerFactorModifier")
        .Base<Vesk::Modifiers::AFloatModifier<>>()
        .Factory();
    // A scene component that only displays modifiers, hence the MonoBehaviour base.
    types.Register<ModifierValueDisplay>("Cogfront.ModifierValueDisplay").Base<Engine::MonoBehaviour>().Factory();
    // Constraints are registered under their shared base, the type through which a modifier can
    // hold any of them. This one and the enemy one differ only in their UniqueID and the team
    // number they accept.
    types.Register<PlayerUnitModifierConstraint>("Cogfront.PlayerUnitModifierConstraint")
        .Base<Vesk::Modifiers::AModifierApplyConstraint>()
        .Factory();
    types.Register<EnemyUnitModifierConstraint>("Cogfront.EnemyUnitModifierConstraint")
        .Base<Vesk::Modifiers::AModifierApplyConstraint>()
        .Factory();
    types.Register<GearModifierConstraint>("Cogfront.GearModifierConstraint")
        .Base<Vesk::Modifiers::AModifierApplyConstraint>()
        .Factory();
}

} // namespace Cogfront
