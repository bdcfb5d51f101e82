#pragma once

#include "data/serialization/JsonDescriptionFwd.h"

#include "rewards/core/ARewardInstance.h"
#include "rewards/core/IRewardComparable.h"
#include "rewards/currency/ICurrencyRewardInstance.h"

namespace Vesk::Rewards::CurrencyRewards
{

/// Base of the currency reward instances: the currency and the pending display update of a silent claim.
class ACurrencyRewardInstance : public ARewardInstance,
                                public ICurrencyRewardInstance,
                                public Comparing::IRewardComparable
{
public:
    const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& CurrencyDefinition() const override
    {
        return currencyDefinition;
    }
    const Engine::Ptr<CurrencySystem::IUpdateCurrencyDisplayValue>& UpdateCurrencyDisplayValue() const override
    {
        return _updateCurrencyDisplayValue;
    }
    void SetUpdateCurrencyDisplayValue(
        Engine::Ptr<CurrencySystem::IUpdateCurrencyDisplayValue> updateCurrencyDisplayValue) override
    {
        _updateCurrencyDisplayValue = std::move(updateCurrencyDisplayValue);
    }
    /// Another currency instance whose amount compares equal to this one's (the currencies are not compared; an
    /// amount of the other number type logs and is unequal).
    bool RewardEquals(const Comparing::IRewardComparable* other) const override;

    /// The saved form: the claimed flag and "currencyDefinition" (written as its save ID).
    static void DescribeJson(Serialization::JsonDescription<ACurrencyRewardInstance>& json);

protected:
    ACurrencyRewardInstance() = default;
    explicit ACurrencyRewardInstance(Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> definition)
        : currencyDefinition(std::move(definition))
    {
    }

    Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> currencyDefinition;
    Engine::Ptr<CurrencySystem::IUpdateCurrencyDisplayValue> _updateCurrencyDisplayValue;
};

} // namespace Vesk::Rewards::CurrencyRewards
