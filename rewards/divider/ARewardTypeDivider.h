#pragma once

// A type divider splits the parts of one kind of a reward over a number of buckets; `ARewardTypeDivider<>` is what the
// reward divider holds, `ARewardTypeDivider<TRewardInstance>` carries the distribution rules.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "core/definitions/EnhancedScriptableObject.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/json/Json.h"
#include "platform/random/Random.h"
#include "rewards/core/MultiRewardInstance.h"
#include "rewards/divider/AbundanceDistribution.h"
#include "rewards/divider/ShortageDistribution.h"
#include "utils/math/MathHelper.h"
#include "utils/math/OutOfRange.h"
#include "utils/random/RandomHelper.h"

namespace Vesk::Rewards
{

template <class TRewardInstance = void> class ARewardTypeDivider;

/// The buckets of one division, bucket 0 first; an entry is null for a bucket that received nothing.
using RewardBucketList = std::vector<Engine::Ptr<Interface::IRewardInstance>>;

template <> class ARewardTypeDivider<void> : public Core::Data::EnhancedScriptableObject
{
public:
    /// Spreads the parts of `originalRewardInstance` this divider knows over `count` buckets: into `destList` when
    /// given (it must hold at least `count` entries), else into a new list of `count` null entries. Answers the
    /// bucket list, or `destList` as it was when there is nothing to divide. A count below 1 or a short `destList`
    /// throws ArgumentOutOfRangeException before anything is written.
    virtual Engine::Ptr<RewardBucketList>
    DivideToInstances(const Engine::Ptr<Interface::IRewardInstance>& originalRewardInstance, int32_t count,
                      Engine::Ptr<RewardBucketList> destList) = 0;

    /// Throws ArgumentOutOfRangeException for a count below 1 or a given list shorter than the count.
    static void ValidateDivision(int32_t count, const RewardBucketList* destList)
    {
        if (count < 1)
            throw Utils::Helpers::OutOfRangeError("count", count);
        if (destList != nullptr && static_cast<int64_t>(destList->size()) < count)
            throw Utils::Helpers::OutOfRangeError("destList", static_cast<int64_t>(destList->size()));
    }
};

template <class TRewardInstance> class ARewardTypeDivider : public ARewardTypeDivider<>
{
public:
    Engine::Ptr<RewardBucketList>
    DivideToInstances(const Engine::Ptr<Interface::IRewardInstance>& originalRewardInstance, int32_t count,
                      Engine::Ptr<RewardBucketList> destList) override
    {
        ValidateDivision(count, destList.get());
        if (!Initialize(originalRewardInstance, count, destList))
            return destList;
        const int32_t available = GetAvailableAmount();
        if (available <= 0)
        {
            CleanupAndReturnResult();
            return destList;
        }
        DestList = destList ? std::move(destList) : std::make_shared<RewardBucketList>(static_cast<size_t>(count));
        if (available > count)
            DistributeAbundance(available, count);
        else if (available == count)
        {
            for (int32_t i = 0; i < count; ++i)
                FillRewardInstance(i, 1, true);
        }
        else
            DistributeShortage(available, count);
        return CleanupAndReturnResult();
    }

    ShortageDistribution m_ShortageDistribution = ShortageDistribution::Equidistant;
    AbundanceDistribution m_AbundanceDistribution = AbundanceDistribution::Linear;
    float m_Steepness = 1.0f;
    float m_RandomPortion = 0.5f;

    /// Reads "ShortageDistribution", "AbundanceDistribution", "Steepness" and "RandomPortion"; an override calls the
    /// base.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override
    {
        ARewardTypeDivider<>::ReadFields(fields, context);
        context.Read(fields, "ShortageDistribution", m_ShortageDistribution,
                     Engine::AssetLoadContext::OutOfRange::FailsAsset);
        context.Read(fields, "AbundanceDistribution", m_AbundanceDistribution,
                     Engine::AssetLoadContext::OutOfRange::FailsAsset);
        context.Read(fields, "Steepness", m_Steepness);
        context.Read(fields, "RandomPortion", m_RandomPortion);
    }

protected:
    /// Remembers what to divide; false when the reward holds nothing of this divider's kind.
    virtual bool Initialize(const Engine::Ptr<Interface::IRewardInstance>& originalRewardInstance, int32_t count,
                            const Engine::Ptr<RewardBucketList>& destList) = 0;
    /// Puts `amount` units into bucket `index`.
    virtual void FillRewardInstance(int32_t index, int32_t amount, bool fromLeft) = 0;
    /// Puts an instance into a bucket: an empty bucket takes it, a multi instance gets it appended, anything else
    /// becomes a multi instance of both.
    virtual void AddRewardAtIndex(int32_t index, const Engine::Ptr<Interface::IRewardInstance>& rewardInstance)
    {
        Engine::Ptr<Interface::IRewardInstance>& bucket = (*DestList)[static_cast<size_t>(index)];
        if (!bucket)
            bucket = rewardInstance;
        else if (auto multi = std::dynamic_pointer_cast<MultiRewardInstance>(bucket))
            multi->AddReward(rewardInstance);
        else
        {
            auto both = Engine::MakeObject<MultiRewardInstance>();
            both->AddReward(bucket).AddReward(rewardInstance);
            bucket = both;
        }
    }
    /// How many units there are to divide.
    virtual int32_t GetAvailableAmount() = 0;
    /// The bucket list; forgets it.
    virtual Engine::Ptr<RewardBucketList> CleanupAndReturnResult()
    {
        Engine::Ptr<RewardBucketList> result = std::move(DestList);
        DestList = nullptr;
        return result;
    }

    /// Shares rising linearly from weight 1 at the first bucket to `steepness` at the last, each rounded (halves to
    /// even) and at least 1; the last bucket gets what remains. Never more than `availableAmount` is handed out: when
    /// the rounded shares pass it, the last bucket gets nothing and the excess comes off the buckets before it, from
    /// the end.
    virtual void LinearDistribution(int32_t availableAmount, int32_t bucketCount, float steepness)
    {
        if (bucketCount == 1)
        {
            FillRewardInstance(0, availableAmount, true);
            return;
        }
        const float perBucket = static_cast<float>(availableAmount) / static_cast<float>(bucketCount);
        std::vector<int32_t> shares(static_cast<size_t>(bucketCount - 1));
        int64_t given = 0;
        for (int32_t i = 0; i < bucketCount - 1; ++i)
        {
            const float share =
                perBucket * 2.0f / (steepness + 1.0f) *
                ((steepness - 1.0f) * static_cast<float>(i) / static_cast<float>(bucketCount - 1) + 1.0f);
            shares[static_cast<size_t>(i)] = std::max(1, Utils::Helpers::MathHelper::RoundToInt(share));
            given += shares[static_cast<size_t>(i)];
        }
        int64_t remaining = availableAmount - given;
        for (auto share = shares.rbegin(); share != shares.rend() && remaining < 0; ++share)
        {
            const int64_t taken = std::min<int64_t>(*share, -remaining);
            *share -= static_cast<int32_t>(taken);
            remaining += taken;
        }
        for (int32_t i = 0; i < bucketCount - 1; ++i)
            if (shares[static_cast<size_t>(i)] > 0)
                FillRewardInstance(i, shares[static_cast<size_t>(i)], true);
        if (remaining > 0)
            FillRewardInstance(bucketCount - 1, static_cast<int32_t>(remaining), true);
    }
    /// Random shares (RandomHelper::RandomValueDistribution); bucket i gets part i.
    virtual void RandomDistribution(int32_t availableAmount, int32_t bucketCount)
    {
        const std::vector<int32_t> parts =
            Utils::Helpers::Random::RandomHelper::RandomValueDistribution(availableAmount, bucketCount);
        for (int32_t i = 0; i < bucketCount && i < static_cast<int32_t>(parts.size()); ++i)
            if (parts[static_cast<size_t>(i)] > 0)
                FillRewardInstance(i, parts[static_cast<size_t>(i)], true);
    }

    /// The bucket list being filled; set only during one division.
    Engine::Ptr<RewardBucketList> DestList;

private:
    void DistributeAbundance(int32_t available, int32_t count)
    {
        switch (m_AbundanceDistribution)
        {
        case AbundanceDistribution::Linear:
            LinearDistribution(available, count, m_Steepness);
            return;
        case AbundanceDistribution::Random:
            RandomDistribution(available, count);
            return;
        case AbundanceDistribution::LinearWithRandom:
        {
            int32_t linear =
                Utils::Helpers::MathHelper::RoundToInt((1.0f - m_RandomPortion) * static_cast<float>(available));
            // Neither fewer than one unit a bucket nor more than there is.
            linear = std::min(std::max(linear, count), available);
            LinearDistribution(linear, count, m_Steepness);
            RandomDistribution(available - linear, count);
            return;
        }
        }
        CleanupAndReturnResult();
        throw Utils::Helpers::OutOfRangeError("AbundanceDistribution", static_cast<int32_t>(m_AbundanceDistribution));
    }

    void DistributeShortage(int32_t available, int32_t count)
    {
        const int32_t last = count - 1;
        switch (m_ShortageDistribution)
        {
        case ShortageDistribution::Random:
            for (int32_t i = 0; i < available; ++i)
                FillRewardInstance(Engine::Random::Range(0, last), 1, true);
            return;
        case ShortageDistribution::FlatRandom:
            for (const int32_t bucket :
                 Utils::Helpers::Random::RandomHelper::RandomSortedUniqueRangedArray(available, 0, count))
                FillRewardInstance(bucket, 1, true);
            return;
        case ShortageDistribution::FillFromLeft:
            for (int32_t i = 0; i < available; ++i)
                FillRewardInstance(i, 1, true);
            return;
        case ShortageDistribution::FillFromRight:
            for (int32_t i = 0; i < available; ++i)
                FillRewardInstance(last - i, 1, false);
            return;
        case ShortageDistribution::Equidistant:
        {
            // One unit lands on the last bucket.
            const float step = available > 1 ? static_cast<float>(count) / static_cast<float>(available - 1)
                                             : std::numeric_limits<float>::infinity();
            float position = 0.0f;
            for (int32_t i = 0; i < available; ++i)
            {
                const float bucket = Utils::Helpers::MathHelper::Limit(static_cast<float>(last) - std::floor(position),
                                                                       0.0f, static_cast<float>(last));
                FillRewardInstance(static_cast<int32_t>(bucket), 1, false);
                position += step;
            }
            return;
        }
        }
        CleanupAndReturnResult();
        throw Utils::Helpers::OutOfRangeError("ShortageDistribution", static_cast<int32_t>(m_ShortageDistribution));
    }
};

} // namespace Vesk::Rewards
