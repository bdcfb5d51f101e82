#pragma once

#include <string_view>

#include "currency/model/ICurrencyAmount.h"
#include "rewards/core/ARandomRewardDefinition.h"
#include "rewards/currency/ICurrencyRewardDefinition.h"

namespace Vesk::Rewards::CurrencyRewards
{

/// Base of the definitions of a reward in one currency ("_currencyDefinition"), gated by the chance test.
class ACurrencyRewardDefinition : public ARandomRewardDefinition, public ICurrencyRewardDefinition
{
public:
    const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& CurrencyDefinition() const override
    {
        return _currencyDefinition;
    }
    /// The amount that stands for the definition in displays and comparisons.
    virtual Engine::Ptr<CurrencySystem::ICurrencyAmount<>> CompareCurrencyAmount() const = 0;

    /// Also reads the "_currencyDefinition" reference.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    ACurrencyRewardDefinition() = default;
    ACurrencyRewardDefinition(Rewards::RandomMode randomMode, float probability)
        : ARandomRewardDefinition(randomMode, probability)
    {
    }
    explicit ACurrencyRewardDefinition(Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> currencyDefinition)
        : _currencyDefinition(std::move(currencyDefinition))
    {
    }

    /// Refuses an authored currency whose number type is not the definition's: an amount of it could never be
    /// granted, so the asset fails and the reference is dropped.
    void RequireCurrencyNumberType(Engine::AssetLoadContext& context, bool matches, std::string_view numberType);

    Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> _currencyDefinition;
};

} // namespace Vesk::Rewards::CurrencyRewards
