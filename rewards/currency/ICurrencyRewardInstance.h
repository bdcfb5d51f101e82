#pragma once

#include "currency/model/ABaseCurrencyDefinition.h"
#include "currency/model/ICurrencyAmount.h"
#include "currency/model/IUpdateCurrencyDisplayValue.h"
#include "platform/object/Object.h"
#include "rewards/core/IRewardInstance.h"

namespace Vesk::Rewards::CurrencyRewards
{

/// A reward of an amount of one currency.
class ICurrencyRewardInstance : public virtual Interface::IRewardInstance
{
public:
    /// A fresh amount (currency and value) on every call: changing it never changes the instance.
    virtual Engine::Ptr<CurrencySystem::ICurrencyAmount<>> CurrencyAmount() const = 0;
    /// Takes the amount's currency and value when it is of the instance's number type; otherwise logs and keeps them.
    virtual void SetCurrencyAmount(const Engine::Ptr<CurrencySystem::ICurrencyAmount<>>& currencyAmount) = 0;
    /// The currency.
    virtual const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& CurrencyDefinition() const = 0;
    /// The display update a silent claim left pending (none until then).
    virtual const Engine::Ptr<CurrencySystem::IUpdateCurrencyDisplayValue>& UpdateCurrencyDisplayValue() const = 0;
    virtual void SetUpdateCurrencyDisplayValue(
        Engine::Ptr<CurrencySystem::IUpdateCurrencyDisplayValue> updateCurrencyDisplayValue) = 0;
};

} // namespace Vesk::Rewards::CurrencyRewards
