#pragma once

// Card bundles chosen by the player's tier: the record whose index is the highest not above the tier.

#include <cstdint>

#include "data/variables/AVariable.h"
#include "rewards/generators/ARangeIndexBundleDefinition.h"
#include "rewards/generators/ARangeIndexBundleRecord.h"
#include "rewards/generators/ARewardGeneratorPreset.h"

namespace Cogfront
{

class RangeIndexBundleRecord final : public Vesk::Rewards::Generators::ARangeIndexBundleRecord
{
public:
    RangeIndexBundleRecord() = default;
    explicit RangeIndexBundleRecord(Engine::Ptr<Vesk::Rewards::Generators::ARewardPreset> preset)
        : ARangeIndexBundleRecord(std::move(preset))
    {
    }
    RangeIndexBundleRecord(int32_t index, Engine::Ptr<Vesk::Rewards::Generators::ARewardPreset> preset)
        : ARangeIndexBundleRecord(index, std::move(preset))
    {
    }

    /// The record's index.
    int32_t Cards() const { return Index(); }
    void SetCards(int32_t cards) { SetIndex(cards); }
};

/// Generates from the record of the tier variable's current value, always simplified and without context; the tier
/// is not clamped to the bounds.
class TieredBundleDefinition final
    : public Vesk::Rewards::Generators::ARangeIndexBundleDefinition<RangeIndexBundleRecord>
{
public:
    using ARangeIndexBundleDefinition::TryGenerateReward;
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) override;
    bool TryGetCurrentRecord(Engine::Ptr<RangeIndexBundleRecord>& record) const;
    bool TryGetCurrentRecordIndex(int32_t& position) const;

    int32_t MinIndex() const override { return m_MinIndex; }
    int32_t MaxIndex() const override { return m_MaxIndex; }

    /// Reads the records, "_TierControlVariable" (a reference), "_MinIndex" and "_MaxIndex".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<Vesk::DataStructures::Variables::AVariable<int32_t>> m_TierControlVariable;
    int32_t m_MinIndex = 0;
    int32_t m_MaxIndex = 2147483647;

private:
    // The tier now; 0 without a variable.
    int32_t Tier() const;
};

/// A tiered bundle without a tier: its records and bounds can be authored, but it cannot generate.
class TieredBundle final : public Vesk::Rewards::Generators::ARangeIndexBundleDefinition<RangeIndexBundleRecord>
{
public:
    using ARangeIndexBundleDefinition::TryGenerateReward;
    /// Not supported: throws NotImplementedException.
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) override;

    int32_t MinIndex() const override { return _minIndex; }
    int32_t MaxIndex() const override { return _maxIndex; }

    /// Reads the records, "_minIndex" and "_maxIndex".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    int32_t _minIndex = 0;
    int32_t _maxIndex = 0;
};

/// Generates a tiered bundle `_Amount` times; the rewards that came are kept together, and it always succeeds.
class TieredBundleRewardPreset final : public Vesk::Rewards::Generators::ARewardGeneratorPreset<TieredBundleDefinition>
{
public:
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) override;

    /// Reads the preset's fields and "_Amount".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    int32_t m_Amount = 1;
};

} // namespace Cogfront
