/*
 * Splits a reward that may hold several int currencies by first summing them per currency and then
 * handing each sum to one shared single-currency divider. The bucket list travels through those
 * calls, so all currencies end up in the same buckets.
 */
#include "rewards/divider/IntCurrencyDivider.h"

#include "platform/assets/AssetLoadContext.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"

namespace Vesk::Rewards
{

Engine::Ptr<RewardBucketList>
IntCurrencyDivider::DivideToInstances(const Engine::Ptr<Interface::IRewardInstance>& originalRewardInstance,
                                      int32_t count, Engine::Ptr<RewardBucketList> destList)
{
    // Must come before the extraction, which marks the reward's currency parts claimed: a count of
    // 0 throws while the reward is still untouched.
    ValidateDivision(count, destList.get());
    if (!m_SingleIntCurrencyDivider)
        return destList;
    const auto currencies = CurrencyRewards::CurrencyRewardsExtensionMethods::ExtractAndSumUpCurrencyInstances(
        originalRewardInstance, true, nullptr);
    if (!currencies)
        return destList;
    // Each round continues with the list the previous one returned. Starting from null, the first
    // currency divided brings the list into being and the next ones join it.
    for (const auto& currency : *currencies)
        destList = m_SingleIntCurrencyDivider->DivideToInstances(
            std::dynamic_pointer_cast<Interface::IRewardInstance>(currency), count, std::move(destList));
    return destList;
}

void IntCurrencyDivider::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARewardTypeDivider<>::ReadFields(fields, context);
    context.ReadReference(fields, "SingleIntCurrencyDivider", m_SingleIntCurrencyDivider);
}

} // namespace Vesk::Rewards
