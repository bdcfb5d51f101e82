#pragma once

#include <cstdint>

#include "core/definitions/EnhancedScriptableObject.h"
#include "currency/model/ACurrencyDefinition.h"
#include "currency/model/CurrencyAmount.h"
#include "platform/object/Object.h"

namespace Cogfront
{

class AFunction;

/// The price of a level: a curve's value rounded to a step, in one int currency (the talents price their chain with
/// it).
class LevelPricingDefinition : public Vesk::Core::Data::EnhancedScriptableObject
{
public:
    using CurrencyPtr = Engine::Ptr<Vesk::CurrencySystem::ACurrencyDefinition<int32_t>>;

    /// The curve at `level` rounded to the nearest multiple of the step (ties to even), as an amount of the
    /// currency. A value outside 0 to 2147483647 is clamped into it and logged.
    Engine::Ptr<Vesk::CurrencySystem::CurrencyAmountInt> GetPrice(int32_t level) const;

    const CurrencyPtr& CurrencyDefinition() const { return m_CurrencyDefinition; }
    void SetCurrencyDefinition(CurrencyPtr currency) { m_CurrencyDefinition = std::move(currency); }
    float RountToNearest() const { return m_RountToNearest; }
    void SetRountToNearest(float step) { m_RountToNearest = step; }
    const Engine::Ptr<AFunction>& PriceFunction() const { return m_PriceFunction; }
    void SetPriceFunction(Engine::Ptr<AFunction> function) { m_PriceFunction = std::move(function); }

    /// Reads "_CurrencyDefinition", "_RountToNearest" (above 0) and "_PriceFunction" (a curve stored with its type).
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

private:
    CurrencyPtr m_CurrencyDefinition;
    float m_RountToNearest = 5.0f;
    Engine::Ptr<AFunction> m_PriceFunction;
};

} // namespace Cogfront
