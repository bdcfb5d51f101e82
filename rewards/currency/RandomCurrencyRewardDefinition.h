#pragma once

// The definitions of a random amount of one currency: ARandomCurrencyRewardDefinition<T> holds "Min", "Max" and
// "Factor" of a currency of number type T; RandomCurrencyIntRewardDefinition and RandomCurrencyDoubleRewardDefinition
// are the concrete ones.

#include <cstdint>

#include "currency/model/ACurrencyDefinition.h"
#include "rewards/currency/ACurrencyRewardDefinition.h"

namespace Vesk::Rewards::CurrencyRewards
{

template <class T> class ARandomCurrencyRewardDefinition : public ACurrencyRewardDefinition
{
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, double>, "currency rewards are int or double");

public:
    T Min{1};
    T Max{1};
    T Factor{1};

    /// An amount of the raw Min (the factor not applied).
    Engine::Ptr<CurrencySystem::ICurrencyAmount<>> CompareCurrencyAmount() const override;
    /// The largest and smallest amounts a roll gives, and the factor.
    virtual T GetMax() const = 0;
    virtual T GetMin() const = 0;
    virtual T GetFactor() const = 0;

    /// Also reads "Min", "Max" and "Factor"; a currency of the other number type fails the asset.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    // Public, so that the concrete definitions inherit them as they are.
    ARandomCurrencyRewardDefinition() = default;
    ARandomCurrencyRewardDefinition(Engine::Ptr<CurrencySystem::ACurrencyDefinition<T>> currencyDefinition,
                                    T exactValue)
        : ARandomCurrencyRewardDefinition(std::move(currencyDefinition), exactValue, exactValue)
    {
    }
    ARandomCurrencyRewardDefinition(Engine::Ptr<CurrencySystem::ACurrencyDefinition<T>> currencyDefinition, T min,
                                    T max)
        : ACurrencyRewardDefinition(std::move(currencyDefinition)), Min(min), Max(max)
    {
    }
    ARandomCurrencyRewardDefinition(Engine::Ptr<CurrencySystem::ACurrencyDefinition<T>> currencyDefinition, T min,
                                    T max, Rewards::RandomMode randomMode, float probability)
        : ACurrencyRewardDefinition(randomMode, probability), Min(min), Max(max)
    {
        _currencyDefinition = std::move(currencyDefinition);
    }
};

extern template class ARandomCurrencyRewardDefinition<int32_t>;
extern template class ARandomCurrencyRewardDefinition<double>;

/// A whole-number amount n × Factor, n uniform from Min to Max (both included).
class RandomCurrencyIntRewardDefinition : public ARandomCurrencyRewardDefinition<int32_t>
{
public:
    RandomCurrencyIntRewardDefinition() = default;
    using ARandomCurrencyRewardDefinition<int32_t>::ARandomCurrencyRewardDefinition;

    Engine::Ptr<Interface::IRewardInstance> GetRewardInstance() override;
    /// Max × Factor.
    int32_t GetMax() const override;
    /// Factor × Min.
    int32_t GetMin() const override;
    int32_t GetFactor() const override { return Factor; }
};

/// A fractional amount uniform from Min to Max (both possible), times Factor.
class RandomCurrencyDoubleRewardDefinition : public ARandomCurrencyRewardDefinition<double>
{
public:
    RandomCurrencyDoubleRewardDefinition() = default;
    using ARandomCurrencyRewardDefinition<double>::ARandomCurrencyRewardDefinition;

    Engine::Ptr<Interface::IRewardInstance> GetRewardInstance() override;
    double GetMax() const override;
    double GetMin() const override;
    double GetFactor() const override { return Factor; }
};

} // namespace Vesk::Rewards::CurrencyRewards
