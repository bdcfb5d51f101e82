#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "currency/model/ABaseCurrencyDefinition.h"
#include "rewards/core/ABaseRandomAmountRewardDefinition.h"
#include "utils/random/RandomHelper.h"

namespace Vesk::Rewards::CurrencyRewards
{

/// A random amount (by "RandomAmountMode", "Min" and "Max") of one currency picked by weight from
/// "CurrencyDefinitions".
class RandomMultiCurrencyRewardDefinition : public ABaseRandomAmountRewardDefinition
{
public:
    /// One currency of the pick and its weight.
    struct WeightedDefinitions : public Utils::Helpers::Random::RandomHelper::IWeightedItem
    {
        WeightedDefinitions() = default;
        WeightedDefinitions(Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> currencyDefinition, float weight)
            : CurrencyDefinition(std::move(currencyDefinition)), _weight(weight)
        {
        }
        WeightedDefinitions(const WeightedDefinitions&) = default;
        WeightedDefinitions& operator=(const WeightedDefinitions&) = default;

        Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> CurrencyDefinition;
        float _weight = 1.0f;

        float Weight() const override { return _weight; }

        /// No currency, weight 1: what a pick from no entries gives.
        static const WeightedDefinitions Default;
    };
    using WeightedDefinitionList = std::vector<WeightedDefinitions>;

    /// The entries of the pick (the list object given to a constructor is kept).
    Engine::Ptr<WeightedDefinitionList> CurrencyDefinitions;

    RandomMultiCurrencyRewardDefinition();
    explicit RandomMultiCurrencyRewardDefinition(Engine::Ptr<WeightedDefinitionList> currencyDefinitions);
    /// Min = Max = amount.
    RandomMultiCurrencyRewardDefinition(Engine::Ptr<WeightedDefinitionList> currencyDefinitions, int32_t amount);
    RandomMultiCurrencyRewardDefinition(Engine::Ptr<WeightedDefinitionList> currencyDefinitions, int32_t min,
                                        int32_t max);
    RandomMultiCurrencyRewardDefinition(Engine::Ptr<WeightedDefinitionList> currencyDefinitions, int32_t min,
                                        int32_t max, Rewards::RandomMode randomMode, float probability);

    /// WeightedDefinitions::Default.
    WeightedDefinitions GetDefaultWeightedDefinition() const { return WeightedDefinitions::Default; }

    /// GetAmount n (below 0: null; 0 still makes an instance) of the currency picked by weight: a fractional one
    /// gives a CurrencyDoubleRewardInstance, a whole-number one a CurrencyIntRewardInstance. A pick without a usable
    /// currency throws ArgumentOutOfRangeException naming "pickedDefinition".
    Engine::Ptr<Interface::IRewardInstance> GetRewardInstance() override;

    /// Also reads "CurrencyDefinitions": [{"CurrencyDefinition": {"$ref": ...}, "_weight": ...}]; an entry without a
    /// currency fails the asset, as it would fail every roll that picks it.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    // The fields the authored references were read into (the database clears them when the assets go).
    std::deque<Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>> _readCurrencies;
};

} // namespace Vesk::Rewards::CurrencyRewards
