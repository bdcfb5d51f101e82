#pragma once

#include "currency/view/ABaseCurrencyFormatter.h"
#include "utils/formatting/ABaseNumberFormatterDefinition.h"
#include "utils/formatting/LargeNumberFormatterDefinition.h"

namespace Vesk::CurrencySystem
{

/// Int and double amounts through a large-number formatter ("_LargeNumberFormatterDefinition"; ints as doubles
/// with "_AlwaysUseDouble"). NotSupportedException ("Unsupported ICurrencyAmount") for any other amount.
class LargeNumberCurrencyFormatter : public ABaseCurrencyFormatter
{
public:
    std::string FormatValue(const ICurrencyAmount<>* amount) const override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<Vesk::Utils::NumberFormatting::LargeNumberFormatterDefinition> m_LargeNumberFormatterDefinition;
    bool m_AlwaysUseDouble = false;
};

/// Int, float and double amounts through an authored number formatter ("_NumberFormatter").
class CurrencyNumberFormatterDefinition : public ABaseCurrencyFormatter
{
public:
    std::string FormatValue(const ICurrencyAmount<>* amount) const override;
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    Engine::Ptr<Vesk::Utils::NumberFormatting::ABaseNumberFormatterDefinition> m_NumberFormatter;
};

} // namespace Vesk::CurrencySystem
