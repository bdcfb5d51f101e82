/*
 * Turns the authored mode and the Min and Max bounds into one whole amount per GetAmount call.
 * Fixed cases are answered first without a draw, the uniform mode draws from the shared global
 * generator, and the Normal modes hand the bounds to RandomFromDistribution and round its result.
 * ReadFields fills the same fields from an asset, after the parent has read its own.
 */
#include "rewards/core/ABaseRandomAmountRewardDefinition.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/assets/AssetLoadContext.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/math/Mathf.h"
#include "utils/random/RandomFromDistribution.h"
#include "utils/random/RandomHelper.h"

namespace Vesk::Rewards
{
namespace
{

// Uniform from lo to hi with both ends included, also when hi is the largest int.
int32_t DrawRewardAmountInclusive(int32_t lo, int32_t hi)
{
    const auto& random = Utils::Helpers::Random::RandomHelper::GlobalRng();
    // NextInt leaves its upper bound out, so 3 to 7 is drawn as NextInt(3, 8). With hi at the
    // largest int, hi + 1 would overflow, hence the branch below.
    if (hi < std::numeric_limits<int32_t>::max())
        return random->NextInt(lo, hi + 1);
    // The range is shifted down by one and the result back up: lo 5 draws from 4 to hi - 1 and
    // adds 1, giving 5 to hi.
    if (lo > std::numeric_limits<int32_t>::min())
        return random->NextInt(lo - 1, hi) + 1;
    return random->NextInt(lo, hi);
}

} // namespace

ABaseRandomAmountRewardDefinition::ABaseRandomAmountRewardDefinition() { _probability = 1.0f; }

ABaseRandomAmountRewardDefinition::ABaseRandomAmountRewardDefinition(int32_t min, int32_t max)
    : ABaseRandomAmountRewardDefinition()
{
    Min = min;
    Max = max;
}

ABaseRandomAmountRewardDefinition::ABaseRandomAmountRewardDefinition(int32_t min, int32_t max,
                                                                     Rewards::RandomMode randomMode, float probability)
    : ABaseRandomAmountRewardDefinition(min, max)
{
    _randomMode = randomMode;
    _probability = probability;
}

int32_t ABaseRandomAmountRewardDefinition::GetAmount() const
{
    using Utils::Helpers::RandomFromDistribution;
    if (RandomAmountMode == Rewards::RandomAmountMode::One)
        return 1;
    // Equal bounds return before the switch, so an unknown mode throws only when Min and Max
    // differ.
    if (Min == Max)
        return Min;
    switch (RandomAmountMode)
    {
    case Rewards::RandomAmountMode::Linear:
        // Bounds in reverse order work here: Min 7 and Max 3 draw from 3 to 7.
        return DrawRewardAmountInclusive(std::min(Min, Max), std::max(Min, Max));
    case Rewards::RandomAmountMode::Normal_60:
    case Rewards::RandomAmountMode::Normal_80:
    case Rewards::RandomAmountMode::Normal_90:
    case Rewards::RandomAmountMode::Normal_95:
    case Rewards::RandomAmountMode::Normal_98:
    case Rewards::RandomAmountMode::Normal_99:
    case Rewards::RandomAmountMode::Normal_998:
    case Rewards::RandomAmountMode::Normal_999:
    {
        // The offset from Normal_60 becomes the confidence level, so the Normal modes must match
        // ConfidenceLevel_e in order and spacing; Normal_60 itself gives level 0.
        const auto level = static_cast<RandomFromDistribution::ConfidenceLevel_e>(
            static_cast<int32_t>(RandomAmountMode) - static_cast<int32_t>(Rewards::RandomAmountMode::Normal_60));
        return Engine::Mathf::RoundToInt(RandomFromDistribution::RandomRangeNormalDistribution(
            static_cast<float>(Min), static_cast<float>(Max), level));
    }
    case Rewards::RandomAmountMode::One:
        break;
    }
    throw Engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. Actual value was " +
            std::to_string(static_cast<int32_t>(RandomAmountMode)) + ".",
        "RandomAmountMode");
}

void ABaseRandomAmountRewardDefinition::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    ARandomRewardDefinition::ReadFields(fields, context);
    context.Read(fields, "RandomAmountMode", RandomAmountMode, Engine::AssetLoadContext::OutOfRange::FailsAsset);
    context.Read(fields, "Min", Min);
    context.Read(fields, "Max", Max);
}

} // namespace Vesk::Rewards
