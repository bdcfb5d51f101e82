/*
 * Loads fixed-amount currency definitions and turns them into reward instances that carry the same
 * currency and value.
 */
#include "rewards/currency/CurrencyRewardDefinition.h"

#include "currency/model/ACurrencyDefinition.h"
#include "platform/assets/AssetLoadContext.h"
#include "rewards/currency/CurrencyRewardInstance.h"

namespace Vesk::Rewards::CurrencyRewards
{

template <class T>
void CurrencyRewardDefinition<T>::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ACurrencyRewardDefinition::ReadFields(fields, context);
    // Needs the base's ReadFields to have run, as the cast looks at the reference it loaded.
    RequireCurrencyNumberType(
        context, std::dynamic_pointer_cast<CurrencySystem::ACurrencyDefinition<T>>(_currencyDefinition) != nullptr,
        std::is_same_v<T, int32_t> ? "whole" : "fractional");
    context.Read(fields, "_value", _value);
}

// The header declares both instantiations extern, so other sources link against the ones made
// here.
template class CurrencyRewardDefinition<int32_t>;
template class CurrencyRewardDefinition<double>;

Engine::Ptr<Interface::IRewardInstance> CurrencyIntRewardDefinition::GetRewardInstance()
{
    // CurrencyAmount() is virtual, so an override in a subclass also decides what is granted.
    return Engine::MakeObject<CurrencyIntRewardInstance>(*CurrencyAmount());
}

Engine::Ptr<Interface::IRewardInstance> CurrencyDoubleRewardDefinition::GetRewardInstance()
{
    return Engine::MakeObject<CurrencyDoubleRewardInstance>(*CurrencyAmount());
}

} // namespace Vesk::Rewards::CurrencyRewards
