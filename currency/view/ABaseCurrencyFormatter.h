#pragma once

#include <string>

#include "currency/model/ICurrencyAmount.h"
#include "platform/assets/ScriptableObject.h"

namespace Vesk::CurrencySystem
{

/// An authored asset that turns an amount into the text of a currency display.
class ABaseCurrencyFormatter : public Engine::ScriptableObject
{
public:
    /// The amount's text.
    virtual std::string FormatValue(const ICurrencyAmount<>* amount) const = 0;

protected:
    /// Logs "Type <type> is not supported!" and answers empty text.
    static std::string Unsupported(const ICurrencyAmount<>* amount);
    /// Calls visit with the int, float or double value of the amount; false for any other amount.
    template <class Visit> static bool VisitValue(const ICurrencyAmount<>* amount, Visit&& visit);
};

} // namespace Vesk::CurrencySystem

#include "currency/model/CurrencyAmount.h"

namespace Vesk::CurrencySystem
{
template <class Visit> bool ABaseCurrencyFormatter::VisitValue(const ICurrencyAmount<>* amount, Visit&& visit)
{
    if (const auto* whole = dynamic_cast<const ICurrencyAmount<int32_t>*>(amount))
        visit(whole->Value());
    else if (const auto* single = dynamic_cast<const ICurrencyAmount<float>*>(amount))
        visit(single->Value());
    else if (const auto* fractional = dynamic_cast<const ICurrencyAmount<double>*>(amount))
        visit(fractional->Value());
    else
        return false;
    return true;
}
} // namespace Vesk::CurrencySystem
