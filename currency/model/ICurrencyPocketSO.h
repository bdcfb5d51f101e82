#pragma once

#include <string>

namespace Vesk::CurrencySystem
{

/// The saved record of one pocket.
class ICurrencyPocketSO
{
public:
    virtual ~ICurrencyPocketSO() = default;
    /// The currency's UniqueID.
    virtual const std::string& CurrencyID() const = 0;
    /// Takes the stored value of a record of the same class (the id stays); false, logged, for another class.
    virtual bool OverrideWith(const ICurrencyPocketSO& other) = 0;
};

} // namespace Vesk::CurrencySystem
