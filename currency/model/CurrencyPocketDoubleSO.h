#pragma once

#include <cstdint>
#include <string>

#include "currency/model/ACurrencyPocketSO.h"
#include "data/protected/SDouble.h"

namespace Vesk::CurrencySystem
{

/// The record of a fractional pocket: "P1", "P2" and "S", the three parts of the protected value. Type marker
/// "_CDbl".
class CurrencyPocketDoubleSO : public ACurrencyPocketSO
{
public:
    CurrencyPocketDoubleSO() : CurrencyPocketDoubleSO({}, DataStructures::Protected::SDouble(0.0)) {}
    CurrencyPocketDoubleSO(std::string currencyID, DataStructures::Protected::SDouble value)
        : ACurrencyPocketSO(std::move(currencyID))
    {
        SetValue(value);
    }
    CurrencyPocketDoubleSO(std::string currencyID, int64_t p1, int64_t p2, bool side)
        : ACurrencyPocketSO(std::move(currencyID)), m_P1(p1), m_P2(p2), m_Side(side)
    {
    }

    int64_t P1() const { return m_P1; }
    int64_t P2() const { return m_P2; }
    bool Side() const { return m_Side; }
    /// The value; false (and 0) when the stored parts do not belong together (an edited or damaged record).
    bool TryGetValue(DataStructures::Protected::SDouble& value) const;
    /// The value, 0 for parts that do not belong together.
    DataStructures::Protected::SDouble Value() const;
    /// Stores a value.
    void SetValue(DataStructures::Protected::SDouble value);

    bool OverrideWith(const ICurrencyPocketSO& other) override;
    /// The stored value becomes the sum of both.
    void Add(const CurrencyPocketDoubleSO& other);

    static void DescribeJson(Serialization::JsonDescription<CurrencyPocketDoubleSO>& json);

private:
    int64_t m_P1 = 0;
    int64_t m_P2 = 0;
    bool m_Side = false;
};

} // namespace Vesk::CurrencySystem
