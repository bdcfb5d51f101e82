#pragma once

#include <cstdint>
#include <type_traits>

#include "rewards/generators/ARangeIndexBundleRecord.h"
#include "rewards/generators/ARecordRewardGenerator.h"
#include "rewards/generators/IRangeIndexBundleDefinition.h"

namespace Vesk::Rewards::Generators
{

/// A bundle that gives the record an index belongs to: the last record whose `Index` is at most the index (records
/// kept in ascending order of `Index`). A subclass supplies the current index and calls the index form of
/// `TryGenerateReward`.
template <class TRecord>
class ARangeIndexBundleDefinition : public ARecordRewardGenerator<TRecord>, public IRangeIndexBundleDefinition
{
    static_assert(std::is_base_of_v<ARangeIndexBundleRecord, TRecord>, "records are range-index records");

public:
    using typename ARewardGenerator::ContextPtr;
    using typename ARewardGenerator::RewardPtr;
    using ARecordRewardGenerator<TRecord>::TryGenerateReward;

    /// The record of `index`; false and none when the index lies below every record.
    bool TryGetRecord(int32_t index, Engine::Ptr<TRecord>& resultRecord) const
    {
        int32_t position = 0;
        const bool found = TryGetRecordIndex(index, position);
        resultRecord = found ? this->m_Records[static_cast<size_t>(position)] : nullptr;
        return found;
    }
    /// The position in the list of the record of `index`; 0 and false when there is none.
    bool TryGetRecordIndex(int32_t index, int32_t& recordIndex) const
    {
        for (size_t i = this->m_Records.size(); i-- > 0;)
            if (this->m_Records[i] && this->m_Records[i]->Index() <= index)
            {
                recordIndex = static_cast<int32_t>(i);
                return true;
            }
        recordIndex = 0;
        return false;
    }
    /// The reward of the record of `index`, generated with `simplify` and `context`; false and none without a record.
    bool TryGenerateReward(int32_t index, RewardPtr& reward, bool simplify, const ContextPtr& context) const
    {
        reward = nullptr;
        Engine::Ptr<TRecord> record;
        if (!TryGetRecord(index, record))
            return false;
        return record->TryGenerateReward(reward, simplify, context);
    }
};

} // namespace Vesk::Rewards::Generators
