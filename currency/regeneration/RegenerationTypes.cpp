/*
 * Enters the regeneration types in the type registry under their full names, each with its base
 * class and a factory. The pocket record also gets its JSON name and contract, which the save file
 * depends on.
 */
#include "currency/regeneration/RegenerationTypes.h"

#include "core/loader/ILoadable.h"
#include "currency/regeneration/BaseCurrencyManagerRegen.h"
#include "currency/regeneration/CurrencyDefinitionRegenInt.h"
#include "currency/regeneration/CurrencyPocketRegenIntSO.h"
#include "currency/regeneration/CurrencyRegenTimeDisplay.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/reflection/TypeRegistry.h"

namespace Vesk::CurrencySystem
{

void RegisterRegenerationTypes(Engine::TypeRegistry& types)
{
    using Serialization::JsonContractAttribute;
    using Serialization::JsonTypeNameAttribute;
    // The registered names are plain strings, so renaming a class in C++ does not change them.
    const std::string prefix = "Vesk.CurrencySystem.";

    types.Register<CurrencyDefinitionRegenInt>(prefix + "CurrencyDefinitionRegenInt")
        .Base<CurrencyDefinitionInt>()
        .Factory();
    // The type name is written as "$type" into the currency file and tells this record from a
    // plain int one when it is read back; changing it would affect existing saves.
    types.Register<CurrencyPocketRegenIntSO>(prefix + "CurrencyPocketRegenIntSO")
        .Base<CurrencyPocketIntSO>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("_CRInt"))
        .Attribute(JsonContractAttribute::Of<CurrencyPocketRegenIntSO>());
    types.Register<BaseCurrencyManagerRegen>(prefix + "BaseCurrencyManagerRegen")
        .Base<BaseCurrencyManager>()
        .Interface<ICurrencyManager>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<CurrencyRegenTimeDisplay>(prefix + "CurrencyRegenTimeDisplay")
        .Base<View::AViewBehaviour>()
        .Factory();
}

} // namespace Vesk::CurrencySystem
