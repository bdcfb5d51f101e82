/*
 * Chooses records by frequency and lets their presets make the rewards. A single draw puts the
 * usable records in a weighted bag and picks one. A batch goes through the base class or, with
 * adaptive weights, asks the sampler for a count per record and generates that many from each.
 */
#include "rewards/generators/RollTableDefinition.h"

#include "rewards/generators/GeneratorSimplification.h"
#include "utils/random/RandomHelper.h"
#include "utils/randompicks/WeightedRandomBag.h"

namespace Vesk::Rewards::Generators
{

bool RollTableDefinition::TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context)
{
    reward = nullptr;
    Utils::Helpers::Random::WeightedRandomBag<Engine::Ptr<RollTableRecord>> bag;
    for (const auto& record : m_Records)
        if (record && record->RewardPreset() && record->IsAvailable(nullptr))
            bag.AddEntry(record, record->Frequency());
    Engine::Ptr<RollTableRecord> drawn;
    if (!bag.TryGetRandom(drawn) || !drawn)
        return false;
    // The record is told not to simplify, because the whole result is simplified once below.
    if (!drawn->TryGenerateReward(reward, false, context))
    {
        // A record can fail with a reward still set, so it is cleared here.
        reward = nullptr;
        return false;
    }
    reward = SimplifyGeneratedReward(reward, simplify);
    return true;
}

bool RollTableDefinition::TryGenerateRewards(int32_t count, std::vector<RewardPtr>& rewards, bool simplify,
                                             const ContextPtr& context)
{
    if (!m_UseAdaptiveWeights)
        return ARecordRewardGenerator::TryGenerateRewards(count, rewards, simplify, context);
    rewards = {};
    std::vector<float> frequencies;
    frequencies.reserve(m_Records.size());
    // A null record gets 0 instead of being skipped, so that counts[i] belongs to m_Records[i].
    for (const auto& record : m_Records)
        frequencies.push_back(record ? record->Frequency() : 0.0f);
    const std::vector<int32_t> counts =
        Utils::Helpers::Random::RandomHelper::RandomAdaptiveWeightedSampling(frequencies, count, m_SkewnessCoefficient);
    for (size_t i = 0; i < m_Records.size() && i < counts.size(); ++i)
    {
        if (!m_Records[i])
            continue;
        // A failed generation is not repeated, so the total can fall short; the rewards made so
        // far stay in the list even when the answer is false.
        for (int32_t n = 0; n < counts[i]; ++n)
        {
            RewardPtr reward;
            if (m_Records[i]->TryGenerateReward(reward, false, context) && reward)
                rewards.push_back(std::move(reward));
        }
    }
    return static_cast<int32_t>(rewards.size()) == count;
}

void RollTableDefinition::CalculateProbabilities(std::vector<float>& destList) const
{
    float sum = 0.0f;
    for (const auto& record : m_Records)
        sum += record ? record->Frequency() : 0.0f;
    // Null records keep their place with a share of 0: 1, null and 3 give 0.25, 0 and 0.75.
    for (const auto& record : m_Records)
        destList.push_back((record ? record->Frequency() : 0.0f) / sum);
}

void RollTableDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARecordRewardGenerator::ReadFields(fields, context);
    context.Read(fields, "_UseAdaptiveWeights", m_UseAdaptiveWeights);
    context.Read(fields, "_SkewnessCoefficient", m_SkewnessCoefficient);
}

} // namespace Vesk::Rewards::Generators
