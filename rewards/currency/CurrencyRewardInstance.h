#pragma once

#include "data/serialization/JsonDescriptionFwd.h"

// The currency reward instances: CurrencyRewardInstance<T> holds the value of a currency of number type T (int or
// double); CurrencyIntRewardInstance and CurrencyDoubleRewardInstance are the concrete ones.

#include <cstdint>
#include <string>

#include "currency/model/CurrencyAmount.h"
#include "rewards/currency/ACurrencyRewardInstance.h"

namespace Vesk::Rewards::CurrencyRewards
{

template <class T> class CurrencyRewardInstance : public ACurrencyRewardInstance
{
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, double>, "currency rewards are int or double");

public:
    /// The value.
    T Value() const { return value; }

    /// A new amount of the currency and value.
    Engine::Ptr<CurrencySystem::ICurrencyAmount<>> CurrencyAmount() const override;
    /// A CurrencyAmount<T> (or a subclass) gives its currency and value; anything else logs "Cannot assign currency
    /// amount of type {0}, required {1}!" and changes nothing.
    void SetCurrencyAmount(const Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& currencyAmount) override;
    /// One row: the currency's analytics id and the value (a double truncated toward zero).
    void PopulateAnalyticsRewardData(std::vector<AnalyticsRewardData>& list) const override;

    /// The saved form: the currency instance's and "value".
    static void DescribeJson(Serialization::JsonDescription<CurrencyRewardInstance<T>>& json);

protected:
    CurrencyRewardInstance() = default;
    explicit CurrencyRewardInstance(const CurrencySystem::ICurrencyAmount<T>& currencyAmount)
        : ACurrencyRewardInstance(currencyAmount.CurrencyDefinition()), value(currencyAmount.Value())
    {
    }
    /// The currency of that saved identifier when it is of number type T (else none).
    CurrencyRewardInstance(const std::string& saveID, T amount);
    CurrencyRewardInstance(Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> definition, T amount)
        : ACurrencyRewardInstance(std::move(definition)), value(amount)
    {
    }

    /// A new TInstance of the same currency and value, claimed flag and pending update.
    template <class TInstance> Engine::Ptr<Interface::IRewardInstance> CopyAs() const
    {
        auto copy = Engine::MakeObject<TInstance>(currencyDefinition, value);
        copy->_isClaimed = _isClaimed;
        copy->_updateCurrencyDisplayValue = _updateCurrencyDisplayValue;
        return copy;
    }

    T value{};
};

extern template class CurrencyRewardInstance<int32_t>;
extern template class CurrencyRewardInstance<double>;

/// A reward of a whole-number currency.
class CurrencyIntRewardInstance : public CurrencyRewardInstance<int32_t>
{
public:
    CurrencyIntRewardInstance() = default;
    explicit CurrencyIntRewardInstance(const CurrencySystem::ICurrencyAmount<int32_t>& currencyAmount)
        : CurrencyRewardInstance(currencyAmount)
    {
    }
    CurrencyIntRewardInstance(const std::string& saveID, int32_t amount) : CurrencyRewardInstance(saveID, amount) {}
    CurrencyIntRewardInstance(Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> definition, int32_t amount)
        : CurrencyRewardInstance(std::move(definition), amount)
    {
    }

    /// The same currency, value, claimed flag and pending update (deepCopy changes nothing).
    Engine::Ptr<Interface::IRewardInstance> GetCopy(bool deepCopy) const override;

    static void DescribeJson(Serialization::JsonDescription<CurrencyIntRewardInstance>& json);
};

/// A reward of a fractional currency.
class CurrencyDoubleRewardInstance : public CurrencyRewardInstance<double>
{
public:
    CurrencyDoubleRewardInstance() = default;
    explicit CurrencyDoubleRewardInstance(const CurrencySystem::ICurrencyAmount<double>& currencyAmount)
        : CurrencyRewardInstance(currencyAmount)
    {
    }
    CurrencyDoubleRewardInstance(const std::string& saveID, double amount) : CurrencyRewardInstance(saveID, amount) {}
    CurrencyDoubleRewardInstance(Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> definition, double amount)
        : CurrencyRewardInstance(std::move(definition), amount)
    {
    }

    /// The same currency, value, claimed flag and pending update (deepCopy changes nothing).
    Engine::Ptr<Interface::IRewardInstance> GetCopy(bool deepCopy) const override;

    static void DescribeJson(Serialization::JsonDescription<CurrencyDoubleRewardInstance>& json);
};

} // namespace Vesk::Rewards::CurrencyRewards
