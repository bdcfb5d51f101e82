#pragma once

#include <cstdint>
#include <vector>

#include "rewards/generators/ARecordRewardGenerator.h"
#include "rewards/generators/RollTableRecord.h"

namespace Vesk::Rewards::Generators
{

/// A generator that draws one record by its frequency, or, with adaptive weights, a sample of records whose counts
/// are held close to the frequencies.
class RollTableDefinition : public ARecordRewardGenerator<RollTableRecord>
{
public:
    /// "_UseAdaptiveWeights" (default false).
    bool UseAdaptiveWeights() const { return m_UseAdaptiveWeights; }
    void SetUseAdaptiveWeights(bool useAdaptiveWeights) { m_UseAdaptiveWeights = useAdaptiveWeights; }
    /// "_SkewnessCoefficient" (default 0).
    float SkewnessCoefficient() const { return m_SkewnessCoefficient; }
    void SetSkewnessCoefficient(float skewnessCoefficient) { m_SkewnessCoefficient = skewnessCoefficient; }

    /// The reward of one record drawn by frequency among those with an available preset (simplify is applied to
    /// the result, not passed down); false and none when nothing could be drawn or the record failed.
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) override;
    /// Without adaptive weights, independent draws. With them, the counts of the adaptive sampling, generated
    /// record by record in list order (grouped by record, not simplified, availability not asked).
    bool TryGenerateRewards(int32_t count, std::vector<RewardPtr>& rewards, bool simplify,
                            const ContextPtr& context) override;
    /// Appends every record's frequency over the sum of all frequencies, in list order.
    void CalculateProbabilities(std::vector<float>& destList) const;

    /// Reads the base's fields, "_UseAdaptiveWeights" and "_SkewnessCoefficient".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    bool m_UseAdaptiveWeights = false;
    float m_SkewnessCoefficient = 0.0f;
};

} // namespace Vesk::Rewards::Generators
