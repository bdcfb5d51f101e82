/*
 * Registers the formatter asset types under their full names, so that the type registry knows each
 * one's base and whether it can be created. The shared base is marked abstract, as its FormatValue
 * is pure virtual, and the four concrete formatters get a factory.
 */
#include "currency/view/CurrencyViewTypes.h"

#include "currency/view/LargeNumberCurrencyFormatter.h"
#include "currency/view/SimpleCurrencyFormatter.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::CurrencySystem
{

void RegisterCurrencyViewTypes(Engine::TypeRegistry& types)
{
    // Joined to each class name, giving for example "Vesk.CurrencySystem.SimpleCurrencyFormatter".
    const std::string prefix = "Vesk.CurrencySystem.";
    types.Register<ABaseCurrencyFormatter>(prefix + "ABaseCurrencyFormatter")
        .Base<Engine::ScriptableObject>()
        .Abstract();
    types.Register<SimpleCurrencyFormatter>(prefix + "SimpleCurrencyFormatter")
        .Base<ABaseCurrencyFormatter>()
        .Factory();
    types.Register<SimpleLetterSuffixedCurrencyFormatter>(prefix + "SimpleLetterSuffixedCurrencyFormatter")
        .Base<ABaseCurrencyFormatter>()
        .Factory();
    types.Register<LargeNumberCurrencyFormatter>(prefix + "LargeNumberCurrencyFormatter")
        .Base<ABaseCurrencyFormatter>()
        .Factory();
    types.Register<CurrencyNumberFormatterDefinition>(prefix + "CurrencyNumberFormatterDefinition")
        .Base<ABaseCurrencyFormatter>()
        .Factory();
}

} // namespace Vesk::CurrencySystem
