#include "rewards/currency/CurrencyRewardTypes.h"

#include <string>

#include "platform/reflection/TypeBuilder.h"
#include "rewards/currency/CurrencyRewardDefinition.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/currency/RandomCurrencyRewardDefinition.h"
#include "rewards/currency/RandomMultiCurrencyRewardDefinition.h"

namespace Vesk::Rewards::CurrencyRewards
{

void RegisterCurrencyRewardTypes(Engine::TypeRegistry& types)
{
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
    types.Register<RandomMultiCurrencyRewardDefinition>(prefix + "RandomMultiCurrencyRewardDefinition")
        .Base<ABaseRandomAmountRewardDefinition>()
        .Factory();

    types.Register<ACurrencyRewardInstance>(prefix + "ACurrencyRewardInstance")
        .Base<ARewardInstance>()
        .Interface<ICurrencyRewardInstance>()
        .Interface<Comparing::IRewardComparable>()
        .Abstract();
    types.Register<CurrencyIntRewardInstance>(prefix + "CurrencyIntRewardInstance")
        .Base<ACurrencyRewardInstance>()
        .Factory();
    types.Register<CurrencyDoubleRewardInstance>(prefix + "CurrencyDoubleRewardInstance")
        .Base<ACurrencyRewardInstance>()
        .Factory();
}

} // namespace Vesk::Rewards::CurrencyRewards
