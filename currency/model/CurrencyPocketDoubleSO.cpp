/*
 * Keeps a fractional balance as the three parts of a protected double and rebuilds the value
 * whenever it is asked for. SetValue writes the three parts together, because TryGetValue accepts
 * them only as a matching set.
 */
#include "currency/model/CurrencyPocketDoubleSO.h"

#include "data/serialization/JsonSerializer.h"
#include "platform/diagnostics/Log.h"

namespace Vesk::CurrencySystem
{
using DataStructures::Protected::SDouble;

bool CurrencyPocketDoubleSO::TryGetValue(SDouble& value) const
{
    return SDouble::TryFromParts(m_P1, m_P2, m_Side, value);
}

SDouble CurrencyPocketDoubleSO::Value() const
{
    SDouble value;
    // The result is dropped on purpose of the 0 fallback; callers that must tell damage from a
    // real 0 use TryGetValue.
    TryGetValue(value);
    return value;
}

void CurrencyPocketDoubleSO::SetValue(SDouble value)
{
    m_P1 = value.P1();
    m_P2 = value.P2();
    m_Side = value.Side();
}

bool CurrencyPocketDoubleSO::OverrideWith(const ICurrencyPocketSO& other)
{
    // Copies the raw parts without decoding them, so damaged parts stay detectable in the copy.
    return OverrideFromSame<CurrencyPocketDoubleSO>(other, [this](const CurrencyPocketDoubleSO& same) {
        m_P1 = same.m_P1;
        m_P2 = same.m_P2;
        m_Side = same.m_Side;
    });
}

void CurrencyPocketDoubleSO::Add(const CurrencyPocketDoubleSO& other) { SetValue(Value() + other.Value()); }

void CurrencyPocketDoubleSO::DescribeJson(Serialization::JsonDescription<CurrencyPocketDoubleSO>& json)
{
    json.Base<ACurrencyPocketSO>();
    json.Member("P1", &CurrencyPocketDoubleSO::m_P1);
    json.Member("P2", &CurrencyPocketDoubleSO::m_P2);
    json.Member("S", &CurrencyPocketDoubleSO::m_Side);
}

} // namespace Vesk::CurrencySystem
