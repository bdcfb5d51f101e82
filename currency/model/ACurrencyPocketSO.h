#pragma once

#include <string>

#include "currency/model/ICurrencyPocketSO.h"
#include "data/serialization/JsonDescriptionFwd.h"
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"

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
    /// The copy step of OverrideWith: copy(same) for a record of exactly the class TSO; else logs
    /// "[<TSO>] Trying to override by incompatible ACurrencyPocketSO" and answers false.
    template <class TSO, class Copy> bool OverrideFromSame(const ICurrencyPocketSO& other, Copy&& copy)
    {
        const auto* same = dynamic_cast<const TSO*>(&other);
        if (same == nullptr || typeid(*same) != typeid(*this))
        {
            LogIncompatible(Engine::TypeName<TSO>());
            return false;
        }
        copy(*same);
        return true;
    }

    ACurrencyPocketSO() = default;
    explicit ACurrencyPocketSO(std::string currencyID) : m_CurrencyID(std::move(currencyID)) {}

    std::string m_CurrencyID;

private:
    static void LogIncompatible(const std::string& className);
};

} // namespace Vesk::CurrencySystem
