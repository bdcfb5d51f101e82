#pragma once

#include "currency/model/ABaseCurrencyDefinition.h"
#include "platform/object/Object.h"
#include "rewards/core/IRandomRewardDefinition.h"

namespace Vesk::Rewards::CurrencyRewards
{

/// A definition of a reward in one currency.
class ICurrencyRewardDefinition : public virtual Interface::IRandomRewardDefinition
{
public:
    /// The currency.
    virtual const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& CurrencyDefinition() const = 0;
};

} // namespace Vesk::Rewards::CurrencyRewards
