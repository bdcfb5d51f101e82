#pragma once

#include <cstdint>
#include <vector>

#include "currency/model/ABaseCurrencyDefinition.h"
#include "rewards/generators/AModifiedRewardPreset.h"
#include "utils/random/RandomDistribution.h"

namespace Vesk::Rewards::Generators
{

/// A preset that gives a random amount of one currency, drawn between two bounds by a distribution.
class RangeCurrencyRewardPreset : public AModifiedRewardPreset
{
public:
    /// "_Currency" (may be none).
    const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& Currency() const { return m_Currency; }
    void SetCurrency(Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> currency)
    {
        m_Currency = std::move(currency);
    }
    /// "_Distribution".
    Utils::Helpers::RandomDistribution Distribution() const { return m_Distribution; }
    void SetDistribution(Utils::Helpers::RandomDistribution distribution) { m_Distribution = distribution; }
    /// "_MinAmount", rounded to nearest (halves to even) for an int currency.
    double MinAmount() const;
    /// "_MaxAmount", rounded likewise.
    double MaxAmount() const;
    void SetAmounts(double minAmount, double maxAmount)
    {
        m_MinAmount = minAmount;
        m_MaxAmount = maxAmount;
    }
    /// A currency is set and it is an int currency.
    bool IsIntAmount() const;
    /// No currency is set, or it is a double currency.
    bool IsDoubleAmount() const;

    /// A value drawn from the authored bounds in single precision: rounded to nearest (halves to even) for an int
    /// currency, else as drawn; then modified. False and none without a currency.
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) override;

    /// Every currency of the currency translator (the choice list when authoring).
    static std::vector<Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>> GetAllCurrencyDefinitions();

    /// Reads the base's fields, "_Currency", "_MinAmount", "_MaxAmount" and "_Distribution" (an unknown
    /// distribution fails the asset).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> m_Currency;
    double m_MinAmount = 0.0;
    double m_MaxAmount = 0.0;
    Utils::Helpers::RandomDistribution m_Distribution = Utils::Helpers::RandomDistribution::Uniform;
};

} // namespace Vesk::Rewards::Generators
