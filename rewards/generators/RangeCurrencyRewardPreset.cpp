/*
 * Draws a random amount of one currency and wraps it in the instance that fits: an int reward for
 * an int currency, else a double reward. The bounds are stored as authored; the accessors round
 * them on the way out, while generation draws from the stored values and rounds only the result.
 */
#include "rewards/generators/RangeCurrencyRewardPreset.h"

#include <string>

#include "platform/assets/AssetLoadContext.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "rewards/generators/CurrencyRewardPreset.h"
#include "utils/math/MathHelper.h"
#include "utils/random/RandomDistributionExtensions.h"

namespace Vesk::Rewards::Generators
{

namespace
{
using Utils::Helpers::MathHelper::RoundingMode;
} // namespace

// The stored bound is left alone, so 2.5 reads as 2 for an int currency and as 2.5 again once a
// double currency is set.
double RangeCurrencyRewardPreset::MinAmount() const
{
    return IsIntAmount() ? Utils::Helpers::MathHelper::RoundToInt(m_MinAmount, RoundingMode::Nearest) : m_MinAmount;
}

double RangeCurrencyRewardPreset::MaxAmount() const
{
    return IsIntAmount() ? Utils::Helpers::MathHelper::RoundToInt(m_MaxAmount, RoundingMode::Nearest) : m_MaxAmount;
}

bool RangeCurrencyRewardPreset::IsIntAmount() const { return IsIntCurrency(m_Currency); }

bool RangeCurrencyRewardPreset::IsDoubleAmount() const { return IsDoubleCurrencyOrNone(m_Currency); }

bool RangeCurrencyRewardPreset::TryGenerateReward(RewardPtr& reward, bool, const ContextPtr& context)
{
    reward = nullptr;
    if (!m_Currency)
        return false;
    // Rounding waits until after the draw: with both bounds at 3.5 an int currency gets 4.
    const float value = Utils::Helpers::RandomDistributionExtensions::Evaluate(
        m_Distribution, static_cast<float>(m_MinAmount), static_cast<float>(m_MaxAmount));
    if (IsIntCurrency(m_Currency))
        reward = Engine::MakeObject<CurrencyRewards::CurrencyIntRewardInstance>(
            m_Currency, Utils::Helpers::MathHelper::RoundToInt(value, RoundingMode::Nearest));
    else
        reward =
            Engine::MakeObject<CurrencyRewards::CurrencyDoubleRewardInstance>(m_Currency, static_cast<double>(value));
    // The modifier sees the rounded amount, so 2.5 coins doubled are 4, not 5.
    ModifyReward(reward, context);
    return true;
}

std::vector<Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>> RangeCurrencyRewardPreset::GetAllCurrencyDefinitions()
{
    return CurrencyRewardPreset::GetAllCurrencyDefinitions();
}

void RangeCurrencyRewardPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AModifiedRewardPreset::ReadFields(fields, context);
    context.ReadReference(fields, "_Currency", m_Currency);
    context.Read(fields, "_MinAmount", m_MinAmount);
    context.Read(fields, "_MaxAmount", m_MaxAmount);
    // Read as a plain integer so that it can be checked before the cast. When nothing is read, the
    // current distribution stays.
    int32_t distribution = static_cast<int32_t>(m_Distribution);
    if (!context.Read(fields, "_Distribution", distribution))
        return;
    // Both ends are valid; 13 is reported and leaves m_Distribution unchanged. The check and the
    // message must follow the enum if it grows.
    if (distribution < static_cast<int32_t>(Utils::Helpers::RandomDistribution::Uniform) ||
        distribution > static_cast<int32_t>(Utils::Helpers::RandomDistribution::ExpoRight5))
        context.Error("_Distribution",
                      "is " + std::to_string(distribution) + ", which is no RandomDistribution (0 to 12)");
    else
        m_Distribution = static_cast<Utils::Helpers::RandomDistribution>(distribution);
}

} // namespace Vesk::Rewards::Generators
