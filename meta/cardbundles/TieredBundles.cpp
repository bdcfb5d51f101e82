/*
 * Turns a tier number into a reward by way of records ordered by index. The definition reads its
 * tier from a variable on each call and hands it to the base class's lookup, so generation and the
 * two queries follow the variable without any cached state. The preset runs such a definition
 * several times and joins what came out, while the bundle without a tier only loads its data.
 */
#include "meta/cardbundles/TieredBundles.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "rewards/core/MultiRewardInstance.h"
#include "rewards/currency/CurrencyRewardsExtensionMethods.h"

namespace Cogfront
{

int32_t TieredBundleDefinition::Tier() const { return m_TierControlVariable ? m_TierControlVariable->GetValue() : 0; }

bool TieredBundleDefinition::TryGenerateReward(RewardPtr& reward, bool, const ContextPtr&)
{
    // The record's own generation decides; the caller's flag and context are not passed on.
    return ARangeIndexBundleDefinition::TryGenerateReward(Tier(), reward, true, nullptr);
}

bool TieredBundleDefinition::TryGetCurrentRecord(Engine::Ptr<RangeIndexBundleRecord>& record) const
{
    return TryGetRecord(Tier(), record);
}

bool TieredBundleDefinition::TryGetCurrentRecordIndex(int32_t& position) const
{
    return TryGetRecordIndex(Tier(), position);
}

void TieredBundleDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARangeIndexBundleDefinition::ReadFields(fields, context);
    context.ReadReference(fields, "_TierControlVariable", m_TierControlVariable);
    context.Read(fields, "_MinIndex", m_MinIndex);
    context.Read(fields, "_MaxIndex", m_MaxIndex);
}

bool TieredBundle::TryGenerateReward(RewardPtr& reward, bool, const ContextPtr&)
{
    // The output is cleared before the throw, so a caller that catches the exception doesn't keep
    // an older reward.
    reward = nullptr;
    throw Engine::NotImplementedException("The method or operation is not implemented.");
}

void TieredBundle::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARangeIndexBundleDefinition::ReadFields(fields, context);
    context.Read(fields, "_minIndex", _minIndex);
    context.Read(fields, "_maxIndex", _maxIndex);
}

bool TieredBundleRewardPreset::TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context)
{
    auto multi = Engine::MakeObject<Vesk::Rewards::MultiRewardInstance>();
    int32_t generated = 0;
    RewardPtr single;
    if (const auto& bundle = Generator())
        for (int32_t i = 0; i < m_Amount; ++i)
        {
            RewardPtr one;
            // A round that fails or leaves null is skipped, not repeated: an amount of 3 with one
            // failure keeps two rewards.
            if (bundle->TryGenerateReward(one, false, context) && one)
            {
                multi->AddReward(one);
                single = one;
                ++generated;
            }
        }
    // Exactly one reward is returned bare; none or several come as the multi reward, so the result
    // of zero rounds is an empty container and not null.
    reward = generated == 1 ? single : RewardPtr(multi);
    // Runs once on the joined result, so it covers the currencies of all rounds together.
    if (simplify)
        reward = Vesk::Rewards::CurrencyRewards::CurrencyRewardsExtensionMethods::FlattenAndSimplifyCurrencies(reward);
    return true;
}

void TieredBundleRewardPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARewardGeneratorPreset::ReadFields(fields, context);
    context.Read(fields, "_Amount", m_Amount);
}

} // namespace Cogfront
