#pragma once

#include <string>

#include "currency/model/ICurrencyPocketSO.h"
#include "data/serialization/JsonDescriptionFwd.h"
#include "platform/object/Object.h"

namespace Vesk::CurrencySystem
{

/// The base of the pocket records of the currency file: the currency's id ("id"); the value members and the type
/// marker ("$type") come from the subclass.
class ACurrencyPocketSO : public Engine::Object, public ICurrencyPocketSO
{
public:
    const std::string& CurrencyID() const override { return m_CurrencyID; }
    /// Sets the id (the migration renames records).
    void SetCurrencyID(std::string currencyID) { m_CurrencyID = std::move(currencyID); }

    static void DescribeJson(Serialization::JsonDescription<ACurrencyPocketSO>& json);

protected:
    ACurrencyPocketSO() = default;
    explicit ACurrencyPocketSO(std::string currencyID) : m_CurrencyID(std::move(currencyID)) {}

    std::string m_CurrencyID;
};

} // namespace Vesk::CurrencySystem
