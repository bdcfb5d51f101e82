/*
 * Turns a mission index into a soft-currency payout, either as a bare amount or wrapped in a
 * reward object. Both reward overloads end in the same amount calculation, so the rounding and the
 * zero payout without a curve are decided in one place. The curve and the step come from authored
 * fields or from the setters, and validation reports a missing curve that the calculation would
 * otherwise log on each call.
 */
#include "gameplay/worlds/AfterLevelRewardsConfig.h"

#include <string>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "currency/model/ABaseCurrencyDefinition.h"
#include "gameplay/currencies/CurrencyGlobalData.h"
#include "gameplay/utils/functions/AFunction.h"
#include "gameplay/utils/functions/FunctionResults.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/text/Rounding.h"
#include "rewards/currency/CurrencyRewardInstance.h"

namespace Cogfront
{

int32_t AfterLevelRewardsConfig::GetAfterLevelRewardAmount(int32_t levelIndex) const
{
    if (!m_SoftCurrencyFunction)
    {
        VDEBUG_LOG_ERROR(Vesk::Core::LogHeader::For<AfterLevelRewardsConfig>() + "'" + Name() +
                         "' has no '_SoftCurrencyFunction': the mission pays nothing");
        return 0;
    }
    // A step below 1 is refused when read; a config made in code is held to the same.
    const float step = static_cast<float>(m_RoundSoftCurrencyToNearest > 0 ? m_RoundSoftCurrencyToNearest : 1);
    const float value = m_SoftCurrencyFunction->Evaluate(static_cast<float>(levelIndex));
    // Rounding happens in units of the step. With a step of 5, a curve value of 12.5 is 2.5 steps,
    // which goes to the even 2 and pays 10, while 17.5 is 3.5 steps and pays 20.
    const float steps = Engine::RoundToEven(value / step);
    return FunctionResults::ToAmount(steps * step, "After-level reward",
                                     Vesk::Utils::Helpers::MathHelper::RoundingMode::Floor);
}

Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance> AfterLevelRewardsConfig::GetAfterLevelRewardInstance(
    int32_t levelIndex, Engine::Ptr<Vesk::CurrencySystem::ABaseCurrencyDefinition> softCurrency) const
{
    // A zero amount still yields a reward object, so callers get no null as a sign that nothing is
    // paid.
    return Engine::MakeObject<Vesk::Rewards::CurrencyRewards::CurrencyIntRewardInstance>(
        std::move(softCurrency), GetAfterLevelRewardAmount(levelIndex));
}

Engine::Ptr<Vesk::Rewards::Interface::IRewardInstance>
AfterLevelRewardsConfig::GetAfterLevelRewardInstance(int32_t levelIndex) const
{
    return GetAfterLevelRewardInstance(levelIndex, CurrencyGlobalData::SoftCurrency());
}

void AfterLevelRewardsConfig::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    EnhancedScriptableObject::ReadFields(fields, context);
    context.ReadPolymorphic(fields, "_SoftCurrencyFunction", m_SoftCurrencyFunction);
    // Starts from the current step, and the member is written only after the range check, so a
    // missing or refused value keeps the earlier one.
    int32_t step = m_RoundSoftCurrencyToNearest;
    if (!context.Read(fields, "_RoundSoftCurrencyToNearest", step))
        return;
    if (step < 1)
        context.NonFatalError("_RoundSoftCurrencyToNearest", "must be 1 or more, found " + std::to_string(step));
    else
        m_RoundSoftCurrencyToNearest = step;
}

void AfterLevelRewardsConfig::ValidateAuthoring(Engine::ValidationResult& result) const
{
    if (!m_SoftCurrencyFunction)
        result.AddError("'_SoftCurrencyFunction' is empty, so every won mission pays nothing");
}

} // namespace Cogfront
