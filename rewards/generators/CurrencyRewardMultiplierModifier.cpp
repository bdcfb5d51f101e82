/*
 * Scales the currency parts of a finished reward in place, leaving the reward pointer the caller
 * holds unchanged.
 */
#include "rewards/generators/CurrencyRewardMultiplierModifier.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/text/NumericConversion.h"
#include "rewards/core/RewardUtils.h"
#include "rewards/currency/ACurrencyRewardInstance.h"

namespace Vesk::Rewards::Generators
{

void CurrencyRewardMultiplierModifier::ModifyReward(const Engine::Ptr<Interface::IRewardInstance>& reward,
                                                    const Engine::Ptr<IRewardGeneratorContext>&)
{
    const auto currencies =
        RewardUtils::ExtractRewardInstanceType<CurrencyRewards::ACurrencyRewardInstance>(reward, nullptr);
    if (!currencies)
        return;
    // Each amount is replaced by its product, so modifiers of nested presets compound: 10 from a
    // currency preset with multiplier 2 becomes 20, and a bundle preset above it with multiplier 3
    // makes it 60. A currency without an amount is passed over.
    for (const auto& currency : *currencies)
        if (const auto amount = currency->CurrencyAmount())
            currency->SetCurrencyAmount(amount->Multiply(m_Multiplier));
}

bool CurrencyRewardMultiplierModifier::TryModifyDisplayValue(int32_t& baseValue) const
{
    baseValue = Engine::SaturatingCast<int32_t>(m_Multiplier * baseValue);
    return false;
}

void CurrencyRewardMultiplierModifier::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARewardModifier::ReadFields(fields, context);
    context.Read(fields, "_Multiplier", m_Multiplier);
}

} // namespace Vesk::Rewards::Generators
