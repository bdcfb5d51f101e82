/*
 * Makes currency amounts and writes their numbers for int, double and float.
 * GenericCurrencyUtility picks the bundle from the number type at compile time and forwards to the
 * methods here, which keep no state.
 */
#include "currency/model/CurrencyUtilityBundles.h"

#include "currency/model/CurrencyAmount.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/text/NumberFormat.h"
#include "utils/formatting/FormatHelper.h"

namespace Vesk::CurrencySystem::Utils
{
namespace FormatHelper = Vesk::Utils::Helpers::FormatHelper;

Engine::Ptr<CurrencyAmount<int32_t>>
CurrencyIntUtilityBundle::CreateCurrencyAmount(const Engine::Ptr<ABaseCurrencyDefinition>& definition,
                                               int32_t value) const
{
    return Engine::MakeObject<CurrencyAmount<int32_t>>(definition, value);
}

std::string CurrencyIntUtilityBundle::FormatNumber(int32_t amount, bool useThousandsSeparator) const
{
    // The plain form is digits with at most a minus sign, so 1234567 gives "1234567".
    return useThousandsSeparator ? FormatHelper::FormatLargeNumber(amount, 0, true) : std::to_string(amount);
}

Engine::Ptr<CurrencyAmount<double>>
CurrencyDoubleUtilityBundle::CreateCurrencyAmount(const Engine::Ptr<ABaseCurrencyDefinition>& definition,
                                                  double value) const
{
    return Engine::MakeObject<CurrencyAmount<double>>(definition, value);
}

std::string CurrencyDoubleUtilityBundle::FormatNumber(double amount, bool useThousandsSeparator) const
{
    // std::to_string would not do for the plain form: it follows the C locale and writes six
    // decimals, 2.5 as "2.500000".
    return useThousandsSeparator ? FormatHelper::FormatLargeNumber(amount, 0, true) : Engine::ToInvariantString(amount);
}

Engine::Ptr<CurrencyAmount<float>>
CurrencyFloatUtilityBundle::CreateCurrencyAmount(const Engine::Ptr<ABaseCurrencyDefinition>& /*definition*/,
                                                 float /*value*/) const
{
    // Throws for every input, so a float can be written as text but never made into an amount.
    throw Engine::NotImplementedException("The method or operation is not implemented.");
}

std::string CurrencyFloatUtilityBundle::FormatNumber(float amount, bool useThousandsSeparator) const
{
    // Passes the amount alone and relies on the default arguments of FormatLargeNumber.
    return useThousandsSeparator ? FormatHelper::FormatLargeNumber(amount) : Engine::ToInvariantString(amount);
}

} // namespace Vesk::CurrencySystem::Utils
