/*
 * Rolls a random amount of one currency and wraps it in a reward instance of the matching number
 * type. The shared template reads and checks the authored range, and the int and double
 * definitions draw from it and apply Factor. GetMin and GetMax scale the ends of the range the
 * same way as the roll, so the bounds match what is paid out.
 */
#include "rewards/currency/RandomCurrencyRewardDefinition.h"

#include <limits>

#include "currency/model/CurrencyAmount.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/random/Random.h"
#include "platform/text/IntegerMath.h"
#include "rewards/currency/CurrencyRewardInstance.h"

namespace Vesk::Rewards::CurrencyRewards
{
namespace
{

// Uniform from min to max with both ends included, also when max is the largest int.
int32_t DrawCurrencyRewardRollInclusive(int32_t min, int32_t max)
{
    // The upper end of the integer Range is excluded, hence the one added: 1 to 3 draws from
    // Range(1, 4).
    if (max < std::numeric_limits<int32_t>::max())
        return Engine::Random::Range(min, max + 1);
    // Adding one to the largest int would overflow, so the range is drawn one lower and shifted
    // back up. With min 2147483646 the draw is 2147483645 or 2147483646, and the result 2147483646
    // or 2147483647.
    return Engine::Random::Range(min - 1, max) + 1;
}

// The factor is applied only when it is not one, so that an unscaled roll stays exactly as drawn.
double ScaledCurrencyRoll(double factor, double value) { return factor == 1.0 ? value : factor * value; }

} // namespace

template <class T>
Engine::Ptr<CurrencySystem::ICurrencyAmount<>> ARandomCurrencyRewardDefinition<T>::CompareCurrencyAmount() const
{
    return CurrencySystem::CurrencyAmount<>::CreateNew<T>(_currencyDefinition, Min);
}

template <class T>
void ARandomCurrencyRewardDefinition<T>::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The base fields go first, because the number type check looks at _currencyDefinition.
    ACurrencyRewardDefinition::ReadFields(fields, context);
    RequireCurrencyNumberType(
        context, std::dynamic_pointer_cast<CurrencySystem::ACurrencyDefinition<T>>(_currencyDefinition) != nullptr,
        std::is_same_v<T, int32_t> ? "whole" : "fractional");
    context.Read(fields, "Min", Min);
    context.Read(fields, "Max", Max);
    context.Read(fields, "Factor", Factor);
}

template class ARandomCurrencyRewardDefinition<int32_t>;
template class ARandomCurrencyRewardDefinition<double>;

Engine::Ptr<Interface::IRewardInstance> RandomCurrencyIntRewardDefinition::GetRewardInstance()
{
    // Factor multiplies after the draw, so it also sets the step: Min 1, Max 3 and Factor 10 give
    // 10, 20 or 30 and nothing between.
    const int32_t roll = DrawCurrencyRewardRollInclusive(Min, Max);
    return Engine::MakeObject<CurrencyIntRewardInstance>(_currencyDefinition, Engine::WrappingMul(roll, Factor));
}

int32_t RandomCurrencyIntRewardDefinition::GetMax() const { return Engine::WrappingMul(Max, Factor); }

int32_t RandomCurrencyIntRewardDefinition::GetMin() const { return Engine::WrappingMul(Factor, Min); }

Engine::Ptr<Interface::IRewardInstance> RandomCurrencyDoubleRewardDefinition::GetRewardInstance()
{
    // Linear between the ends: Min 2, Max 6 and a random value of 0.25 give 3, which a Factor of 2
    // turns into 6.
    const double roll = Min + (Max - Min) * static_cast<double>(Engine::Random::Value());
    return Engine::MakeObject<CurrencyDoubleRewardInstance>(_currencyDefinition, ScaledCurrencyRoll(Factor, roll));
}

double RandomCurrencyDoubleRewardDefinition::GetMax() const { return ScaledCurrencyRoll(Factor, Max); }

double RandomCurrencyDoubleRewardDefinition::GetMin() const { return ScaledCurrencyRoll(Factor, Min); }

} // namespace Vesk::Rewards::CurrencyRewards
