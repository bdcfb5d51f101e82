#pragma once

#include <cstdint>
#include <vector>

#include "currency/model/ABaseCurrencyDefinition.h"
#include "rewards/generators/AModifiedRewardPreset.h"

namespace Vesk::Rewards::Generators
{

/// Whether `currency` is an int currency (its amounts are whole numbers).
bool IsIntCurrency(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currency);
/// Whether `currency` is none or a double currency.
bool IsDoubleCurrencyOrNone(const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& currency);

/// A preset that gives a fixed amount of one currency.
class CurrencyRewardPreset : public AModifiedRewardPreset
{
public:
    /// "_Currency" (may be none).
    const Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>& Currency() const { return m_Currency; }
    void SetCurrency(Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> currency)
    {
        m_Currency = std::move(currency);
    }

    /// "_Amount" as authored.
    double DoubleAmount() const { return m_Amount; }
    void SetDoubleAmount(double amount) { m_Amount = amount; }
    /// "_Amount" rounded to nearest (halves to even).
    int32_t IntAmount() const;
    void SetIntAmount(int32_t amount) { m_Amount = amount; }
    /// IntAmount for an int currency, else the authored value.
    double Amount() const;
    void SetAmount(double amount) { m_Amount = amount; }
    /// A currency is set and it is an int currency.
    bool IsIntAmount() const;
    /// No currency is set, or it is a double currency.
    bool IsDoubleAmount() const;

    /// An instance of the currency, then modified: for an int currency of `_Amount` truncated toward zero (so 2.7
    /// shows as 3 and generates 2), otherwise of `_Amount`. False and none without a currency.
    bool TryGenerateReward(RewardPtr& reward, bool simplify, const ContextPtr& context) override;

    /// Every currency of the currency translator (the choice list when authoring).
    static std::vector<Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition>> GetAllCurrencyDefinitions();

    /// Reads the base's fields, "_Currency" and "_Amount".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    Engine::Ptr<CurrencySystem::ABaseCurrencyDefinition> m_Currency;
    double m_Amount = 0.0;
};

} // namespace Vesk::Rewards::Generators
