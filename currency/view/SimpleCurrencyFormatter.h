#pragma once

#include "currency/view/ABaseCurrencyFormatter.h"

namespace Vesk::CurrencySystem
{

/// The value, grouped by "," when "_UseThousandSeparator", else plain.
class SimpleCurrencyFormatter : public ABaseCurrencyFormatter
{
public:
    std::string FormatValue(const ICurrencyAmount<>* amount) const override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    bool m_UseThousandSeparator = false;
};

/// The value shortened with "K" (thousands) or "M" (millions), each number grouped when "_UseThousandSeparator".
class SimpleLetterSuffixedCurrencyFormatter : public ABaseCurrencyFormatter
{
public:
    static constexpr int32_t KILO = 1000;
    static constexpr int32_t MEGA = 1000000;

    std::string FormatValue(const ICurrencyAmount<>* amount) const override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    bool m_UseThousandSeparator = false;
};

} // namespace Vesk::CurrencySystem
