/*
 * Turns an authored currency and amount into a currency reward and then lets the inherited
 * modifier change it. The amount is kept as a double for both kinds of currency; the currency's
 * type decides, at each use, whether it is read as a whole number. Changing the currency therefore
 * never alters the stored amount.
 */
#include "rewards/generators/CurrencyRewardPreset.h"

#include "currency/model/ACurrencyDefinition.h"
#include "currency/model/CurrencyDefinitionDouble.h"
#include "currency/model/CurrencyDefinitionsTranslator.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/text/NumericConversion.h"
#include "rewards/currency/CurrencyRewardInstance.h"
#include "utils/math/MathHelper.h"

namespace Vesk::Rewards::Generators
{

bool IsIntCurrency(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currency)
{
    // The cast of a null pointer is null, so no currency counts as not int.
    return std::dynamic_pointer_cast<CurrencySystem::ACurrencyDefinition<int32_t>>(currency) != nullptr;
}

bool IsDoubleCurrencyOrNone(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currency)
{
    return !currency || std::dynamic_pointer_cast<CurrencySystem::ACurrencyDefinition<double>>(currency) != nullptr;
}

int32_t CurrencyRewardPreset::IntAmount() const
{
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return Utils::Helpers::MathHelper::RoundToInt(m_Amount, Utils::Helpers::MathHelper::RoundingMode::Nearest);
}

double CurrencyRewardPreset::Amount() const { return IsIntAmount() ? IntAmount() : m_Amount; }

bool CurrencyRewardPreset::IsIntAmount() const { return IsIntCurrency(m_Currency); }

bool CurrencyRewardPreset::IsDoubleAmount() const { return IsDoubleCurrencyOrNone(m_Currency); }

bool CurrencyRewardPreset::TryGenerateReward(RewardPtr& reward, bool, const ContextPtr& context)
{
    reward = nullptr;
    if (!m_Currency)
        return false;
    // Any currency that is not an int one takes the double branch, even one for which
    // IsDoubleAmount is false.
    if (IsIntCurrency(m_Currency))
        reward = Engine::MakeObject<CurrencyRewards::CurrencyIntRewardInstance>(
            m_Currency, Engine::SaturatingCast<int32_t>(m_Amount));
    else
        reward = Engine::MakeObject<CurrencyRewards::CurrencyDoubleRewardInstance>(m_Currency, m_Amount);
    // Runs after the int conversion: an amount of 2.7 in an int currency with multiplier 2 becomes
    // 2 and then 4, not 5.
    ModifyReward(reward, context);
    return true;
}

std::vector<Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>> CurrencyRewardPreset::GetAllCurrencyDefinitions()
{
    if (const auto translator = CurrencySystem::CurrencyDefinitionsTranslator::Instance())
        return translator->Definitions();
    // Without a translator instance the choice list is empty.
    return {};
}

void CurrencyRewardPreset::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    AModifiedRewardPreset::ReadFields(fields, context);
    context.ReadReference(fields, "_Currency", m_Currency);
    context.Read(fields, "_Amount", m_Amount);
}

} // namespace Vesk::Rewards::Generators
