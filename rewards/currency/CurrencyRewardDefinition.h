#pragma once

// The definitions of a fixed amount of one currency: CurrencyRewardDefinition<T> holds the value ("_value") of a
// currency of number type T; CurrencyIntRewardDefinition and CurrencyDoubleRewardDefinition are the concrete ones.

#include <cstdint>

#include "currency/model/CurrencyAmount.h"
#include "rewards/currency/ACurrencyRewardDefinition.h"

namespace Vesk::Rewards::CurrencyRewards
{

template <class T> class CurrencyRewardDefinition : public ACurrencyRewardDefinition
{
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, double>, "currency rewards are int or double");

public:
    /// The authored value.
    T Value() const { return _value; }
    /// CurrencyAmount().
    Engine::Ptr<CurrencySystem::ICurrencyAmount<>> CompareCurrencyAmount() const override { return CurrencyAmount(); }
    /// A new amount of the currency and value on every call (callers may change it freely).
    virtual Engine::Ptr<CurrencySystem::CurrencyAmount<T>> CurrencyAmount() const
    {
        return CurrencySystem::CurrencyAmount<>::CreateNew<T>(_currencyDefinition, _value);
    }

    /// Also reads "_value"; a currency of the other number type fails the asset.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    // Public, so that the concrete definitions inherit them as they are.
    CurrencyRewardDefinition() = default;
    explicit CurrencyRewardDefinition(const CurrencySystem::ICurrencyAmount<T>& currencyAmount)
        : CurrencyRewardDefinition(currencyAmount.CurrencyDefinition(), currencyAmount.Value())
    {
    }
    CurrencyRewardDefinition(const CurrencySystem::ICurrencyAmount<T>& currencyAmount, Rewards::RandomMode randomMode,
                             float probability)
        : CurrencyRewardDefinition(currencyAmount.CurrencyDefinition(), currencyAmount.Value(), randomMode, probability)
    {
    }
    CurrencyRewardDefinition(Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> currencyDefinition, T value)
        : ACurrencyRewardDefinition(std::move(currencyDefinition)), _value(value)
    {
    }
    CurrencyRewardDefinition(Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> currencyDefinition, T value,
                             Rewards::RandomMode randomMode, float probability)
        : ACurrencyRewardDefinition(randomMode, probability), _value(value)
    {
        _currencyDefinition = std::move(currencyDefinition);
    }

protected:
    T _value{};
};

extern template class CurrencyRewardDefinition<int32_t>;
extern template class CurrencyRewardDefinition<double>;

/// A fixed amount of a whole-number currency.
class CurrencyIntRewardDefinition : public CurrencyRewardDefinition<int32_t>
{
public:
    CurrencyIntRewardDefinition() = default;
    using CurrencyRewardDefinition<int32_t>::CurrencyRewardDefinition;

    /// A new CurrencyIntRewardInstance of CurrencyAmount().
    Engine::Ptr<Interface::IRewardInstance> GetRewardInstance() override;
};

/// A fixed amount of a fractional currency.
class CurrencyDoubleRewardDefinition : public CurrencyRewardDefinition<double>
{
public:
    CurrencyDoubleRewardDefinition() = default;
    using CurrencyRewardDefinition<double>::CurrencyRewardDefinition;

    /// A new CurrencyDoubleRewardInstance of CurrencyAmount().
    Engine::Ptr<Interface::IRewardInstance> GetRewardInstance() override;
};

} // namespace Vesk::Rewards::CurrencyRewards
