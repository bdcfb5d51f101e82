/*
 * Enters the currency reward definitions, instances, filter and claimers in the type registry
 * under dotted names. Each entry states the type's base, its interfaces and, where given, a
 * factory or an abstract mark. Types registered here come before the entries that name them as
 * base or interface. The relations are written out by hand, so a change to a class's inheritance
 * has to be repeated here.
 */
#include "rewards/currency/CurrencyRewardTypes.h"

#include <string>

#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"
#include "rewards/currency/CustomWalletRewardClaimer.h"
#include "rewards/currency/CurrencyRewardDefinition.h"
#include "rewards/currency/CurrencyRewardFilter.h"
#include "data/serialization/JsonContractAttribute.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/currency/DisplayValueContextPart.h"
#include "rewards/currency/FakeWalletRewardClaimer.h"
#include "rewards/currency/GlobalCurrencyClaimer.h"
#include "rewards/currency/GlobalWalletRewardClaimer.h"
#include "rewards/currency/RandomCurrencyRewardDefinition.h"
#include "rewards/currency/RandomMultiCurrencyRewardDefinition.h"

namespace Vesk::Rewards::CurrencyRewards
{

void RegisterCurrencyRewardTypes(Engine::TypeRegistry& types)
{
    // Names are plain strings, independent of the C++ identifiers: renaming a class leaves its
    // registered name unchanged until the string is edited too.
    const std::string prefix = "Vesk.Rewards.CurrencyRewards.";

    types.Register<ICurrencyRewardDefinition>(prefix + "ICurrencyRewardDefinition")
        .AsInterface()
        .Interface<Interface::IRandomRewardDefinition>();
    types.Register<ICurrencyRewardInstance>(prefix + "ICurrencyRewardInstance")
        .AsInterface()
        .Interface<Interface::IRewardInstance>();

    types.Register<ACurrencyRewardDefinition>(prefix + "ACurrencyRewardDefinition")
        .Base<ARandomRewardDefinition>()
        .Interface<ICurrencyRewardDefinition>()
        .Abstract();
    // The C++ parent is the template CurrencyRewardDefinition<int32_t>, which has no entry of its
    // own; the registered base is the nearest registered ancestor. The double version does the
    // same.
    types.Register<CurrencyIntRewardDefinition>(prefix + "CurrencyIntRewardDefinition")
        .Base<ACurrencyRewardDefinition>()
        .Factory();
    types.Register<CurrencyDoubleRewardDefinition>(prefix + "CurrencyDoubleRewardDefinition")
        .Base<ACurrencyRewardDefinition>()
        .Factory();
    types.Register<RandomCurrencyIntRewardDefinition>(prefix + "RandomCurrencyIntRewardDefinition")
        .Base<ACurrencyRewardDefinition>()
        .Factory();
    types.Register<RandomCurrencyDoubleRewardDefinition>(prefix + "RandomCurrencyDoubleRewardDefinition")
        .Base<ACurrencyRewardDefinition>()
        .Factory();
    // Unlike the definitions above, this one is registered under ABaseRandomAmountRewardDefinition
    // and not under ACurrencyRewardDefinition, so a registry lookup by the latter does not cover
    // it.
    types.Register<RandomMultiCurrencyRewardDefinition>(prefix + "RandomMultiCurrencyRewardDefinition")
        .Base<ABaseRandomAmountRewardDefinition>()
        .Factory();

    types.Register<ACurrencyRewardInstance>(prefix + "ACurrencyRewardInstance")
        .Base<ARewardInstance>()
        .Interface<ICurrencyRewardInstance>()
        .Interface<Comparing::IRewardComparable>()
        .Abstract();
    // The two concrete instances are the entries here that carry a JSON contract. Each names its
    // own class, whose DescribeJson pulls in the fields of its bases. A further saved instance
    // type would need both a factory and a contract in the same way.
    types.Register<CurrencyIntRewardInstance>(prefix + "CurrencyIntRewardInstance")
        .Base<ACurrencyRewardInstance>()
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<CurrencyIntRewardInstance>());
    types.Register<CurrencyDoubleRewardInstance>(prefix + "CurrencyDoubleRewardInstance")
        .Base<ACurrencyRewardInstance>()
        .Factory()
        .Attribute(Serialization::JsonContractAttribute::Of<CurrencyDoubleRewardInstance>());

    types.Register<CurrencyRewardFilter>(prefix + "CurrencyRewardFilter")
        .Interface<Filters::IRewardFilter>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();

    types.Register<IClaimCurrencyRewardUpdateValue>(prefix + "IClaimCurrencyRewardUpdateValue").AsInterface();
    // The C++ class reaches ARewardClaimer through Detail::WalletClaimerCore, which gets no entry,
    // so the base is given directly.
    types.Register<AWalletRewardClaimer>(prefix + "AWalletRewardClaimer")
        .Base<ARewardClaimer<>>()
        .Interface<IClaimCurrencyRewardUpdateValue>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    types.Register<GlobalWalletRewardClaimer>(prefix + "GlobalWalletRewardClaimer")
        .Base<AWalletRewardClaimer>()
        .Factory();
    types.Register<CustomWalletRewardClaimer>(prefix + "CustomWalletRewardClaimer")
        .Base<AWalletRewardClaimer>()
        .Factory();
    // Has its own branch beside AWalletRewardClaimer, sharing the update-value interface but not
    // that base. It is registered with neither a factory nor an abstract mark.
    types.Register<FakeWalletRewardClaimer>(prefix + "FakeWalletRewardClaimer")
        .Base<ARewardClaimer<>>()
        .Interface<IClaimCurrencyRewardUpdateValue>()
        .Interface<Engine::IAssetFieldReader>();
    types.Register<IGlobalCurrencyClaimer>(prefix + "IGlobalCurrencyClaimer").AsInterface();
    types.Register<GlobalCurrencyClaimer>(prefix + "GlobalCurrencyClaimer")
        .Base<Engine::MonoBehaviour>()
        .Interface<IGlobalCurrencyClaimer>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // The name spells out a closed generic type in .NET notation: `1 is the number of type
    // arguments and the double brackets hold the argument. Another argument type would need its
    // own entry and name. There is no factory; the silent path of AWalletRewardClaimer::TryClaim
    // constructs the part directly around its wallet entry.
    types
        .Register<DisplayValueContextPart<CurrencySystem::IUpdateCurrencyDisplayValue>>(
            prefix + "DisplayValueContextPart`1[[Vesk.CurrencySystem.IUpdateCurrencyDisplayValue]]")
        .Base<AClaimResultContextPart>();
}

} // namespace Vesk::Rewards::CurrencyRewards
