#pragma once

// The per-number-type helpers of amounts: making an amount and writing its number. One stateless bundle per type,
// chosen once, the first time the type is used.

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/object/Object.h"

namespace Vesk::CurrencySystem
{
class ABaseCurrencyDefinition;
template <class T> class CurrencyAmount;
} // namespace Vesk::CurrencySystem

namespace Vesk::CurrencySystem::Utils
{

/// Makes amounts of T and writes numbers of T.
template <class T> class ICurrencyUtilityBundle
{
public:
    virtual ~ICurrencyUtilityBundle() = default;
    /// A new amount of the currency; NotImplementedException for float.
    virtual Engine::Ptr<CurrencyAmount<T>> CreateCurrencyAmount(const Engine::Ptr<ABaseCurrencyDefinition>& definition,
                                                                T value) const = 0;
    /// The number's text: grouped with "," when asked, else plain and invariant.
    virtual std::string FormatNumber(T amount, bool useThousandsSeparator) const = 0;
};

class CurrencyIntUtilityBundle final : public ICurrencyUtilityBundle<int32_t>
{
public:
    Engine::Ptr<CurrencyAmount<int32_t>> CreateCurrencyAmount(const Engine::Ptr<ABaseCurrencyDefinition>& definition,
                                                              int32_t value) const override;
    std::string FormatNumber(int32_t amount, bool useThousandsSeparator) const override;
};

class CurrencyDoubleUtilityBundle final : public ICurrencyUtilityBundle<double>
{
public:
    Engine::Ptr<CurrencyAmount<double>> CreateCurrencyAmount(const Engine::Ptr<ABaseCurrencyDefinition>& definition,
                                                             double value) const override;
    std::string FormatNumber(double amount, bool useThousandsSeparator) const override;
};

class CurrencyFloatUtilityBundle final : public ICurrencyUtilityBundle<float>
{
public:
    /// NotImplementedException: there is no float currency.
    Engine::Ptr<CurrencyAmount<float>> CreateCurrencyAmount(const Engine::Ptr<ABaseCurrencyDefinition>& definition,
                                                            float value) const override;
    std::string FormatNumber(float amount, bool useThousandsSeparator) const override;
};

/// The bundle of T.
template <class T = void> class GenericCurrencyUtility
{
    static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, double> || std::is_same_v<T, float>,
                  "currency amounts exist for int, double and float");

public:
    static const ICurrencyUtilityBundle<T>& UtilityBundle()
    {
        if constexpr (std::is_same_v<T, int32_t>)
        {
            static const CurrencyIntUtilityBundle bundle;
            return bundle;
        }
        else if constexpr (std::is_same_v<T, double>)
        {
            static const CurrencyDoubleUtilityBundle bundle;
            return bundle;
        }
        else
        {
            static const CurrencyFloatUtilityBundle bundle;
            return bundle;
        }
    }
};

/// The generic forwarders.
template <> class GenericCurrencyUtility<void>
{
public:
    template <class T>
    static Engine::Ptr<CurrencyAmount<T>> CreateCurrencyAmount(const Engine::Ptr<ABaseCurrencyDefinition>& definition,
                                                               T value)
    {
        return GenericCurrencyUtility<T>::UtilityBundle().CreateCurrencyAmount(definition, value);
    }
    template <class T> static std::string FormatNumber(T amount, bool useThousandsSeparator)
    {
        return GenericCurrencyUtility<T>::UtilityBundle().FormatNumber(amount, useThousandsSeparator);
    }
};

} // namespace Vesk::CurrencySystem::Utils
