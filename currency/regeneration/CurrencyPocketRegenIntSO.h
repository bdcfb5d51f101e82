#pragma once

#include <optional>
#include <string>

#include "currency/model/CurrencyPocketIntSO.h"
#include "data/time/UDateTime.h"
#include "platform/time/DateTime.h"

namespace Vesk::CurrencySystem
{

/// The record of a regenerating pocket: the int record, the initial deposit granted with it ("D", protected) and
/// the start of the current refill steps on the local clock ("T"; absent when full). Type marker "_CRInt".
class CurrencyPocketRegenIntSO : public CurrencyPocketIntSO
{
public:
    CurrencyPocketRegenIntSO() = default;
    CurrencyPocketRegenIntSO(std::string currencyID, DataStructures::Protected::SInt value,
                             DataStructures::Protected::SInt initialDeposit)
        : CurrencyPocketIntSO(std::move(currencyID), value), m_ProtectedInitialDeposit(initialDeposit.ProtectedValue())
    {
    }

    /// The start amount granted with the pocket.
    DataStructures::Protected::SInt ProtectedInitialDeposit() const
    {
        return DataStructures::Protected::SInt::FromProtected(m_ProtectedInitialDeposit);
    }
    void SetProtectedInitialDeposit(DataStructures::Protected::SInt deposit)
    {
        m_ProtectedInitialDeposit = deposit.ProtectedValue();
    }
    /// The moment from which the current refill steps count; none when full.
    std::optional<Engine::DateTime> RegenStartTime() const;
    void SetRegenStartTime(std::optional<Engine::DateTime> start);

    /// Copies value, deposit and start time from a record of this class (the id stays).
    bool OverrideWith(const ICurrencyPocketSO& other) override;

    static void DescribeJson(Serialization::JsonDescription<CurrencyPocketRegenIntSO>& json);

private:
    int32_t m_ProtectedInitialDeposit = DataStructures::Protected::SInt(0).ProtectedValue();
    std::optional<DataStructures::UDateTime> _regenStartTime;
};

} // namespace Vesk::CurrencySystem
