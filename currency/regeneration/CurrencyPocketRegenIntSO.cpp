/*
 * Keeps the start of the refill steps as an optional date that can be serialized, and copies and
 * describes the record's fields for saving.
 */
#include "currency/regeneration/CurrencyPocketRegenIntSO.h"

#include "data/serialization/JsonSerializer.h"

namespace Vesk::CurrencySystem
{

std::optional<Engine::DateTime> CurrencyPocketRegenIntSO::RegenStartTime() const
{
    if (!_regenStartTime)
        return std::nullopt;
    return _regenStartTime->Value();
}

void CurrencyPocketRegenIntSO::SetRegenStartTime(std::optional<Engine::DateTime> start)
{
    if (start)
        _regenStartTime = DataStructures::UDateTime(*start);
    else
        _regenStartTime.reset();
}

bool CurrencyPocketRegenIntSO::OverrideWith(const ICurrencyPocketSO& other)
{
    return OverrideFromSame<CurrencyPocketRegenIntSO>(other, [this](const CurrencyPocketRegenIntSO& same) {
        SetValue(same.Value());
        // Both sides hold the protected form, so the raw number is copied without a conversion.
        m_ProtectedInitialDeposit = same.m_ProtectedInitialDeposit;
        _regenStartTime = same._regenStartTime;
    });
}

void CurrencyPocketRegenIntSO::DescribeJson(Serialization::JsonDescription<CurrencyPocketRegenIntSO>& json)
{
    json.Base<CurrencyPocketIntSO>();
    // These names are the keys in the saved file: under another name a value saved earlier would
    // not be found.
    json.Member("D", &CurrencyPocketRegenIntSO::m_ProtectedInitialDeposit);
    json.Member("T", &CurrencyPocketRegenIntSO::_regenStartTime);
}

} // namespace Vesk::CurrencySystem
