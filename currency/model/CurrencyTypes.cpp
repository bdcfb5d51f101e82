/*
 * Tells the type registry about the currency classes: the name of each, its base and interfaces,
 * whether it is abstract or has a factory, and, for the save file's records, its JSON contract.
 * The calls run from skins and definitions to saved records, then the manager and the condition.
 * Within each group a base or interface of this module is registered before the types that name
 * it.
 */
#include "currency/model/CurrencyTypes.h"

#include "core/loader/ILoadable.h"
#include "currency/model/ABaseCurrencySkin.h"
#include "currency/model/BaseCurrencyManager.h"
#include "currency/model/BaseWalletData.h"
#include "currency/model/CurrencyDefinitionDouble.h"
#include "currency/model/CurrencyDefinitionInt.h"
#include "currency/model/CurrencyDefinitionsTranslator.h"
#include "currency/model/CurrencyPocketDoubleSO.h"
#include "currency/model/CurrencyPocketIntSO.h"
#include "currency/model/CurrencySO.h"
#include "currency/model/CurrencySkin.h"
#include "currency/model/HasEnoughCurrencyCondition.h"
#include "data/definitiontranslation/DefinitionTranslationTypes.h"
#include "data/serialization/JsonContractAttribute.h"
#include "data/serialization/JsonTypeNameAttribute.h"
#include "platform/reflection/TypeBuilder.h"
#include "platform/scene/MonoBehaviour.h"

namespace Vesk::CurrencySystem
{

// Bases from other modules, such as SavedDefinition, MonoBehaviour and ABoolCondition, are named
// here but not registered by this function.
void RegisterCurrencyTypes(Engine::TypeRegistry& types)
{
    using Serialization::JsonContractAttribute;
    using Serialization::JsonTypeNameAttribute;
    // Part of every registered name below, so changing it renames all these types for whatever
    // looks them up by name.
    const std::string prefix = "Vesk.CurrencySystem.";

    types.Register<ICurrencySkin>(prefix + "ICurrencySkin").AsInterface();
    types.Register<ABaseCurrencySkin>(prefix + "ABaseCurrencySkin")
        .Base<Engine::ScriptableObject>()
        .Interface<ICurrencySkin>()
        .Abstract();
    types.Register<CurrencySkin>(prefix + "CurrencySkin").Base<ABaseCurrencySkin>().Factory();

    types.Register<ABaseCurrencyDefinition>(prefix + "ABaseCurrencyDefinition")
        .Base<Saving::DefinitionTranslation::SavedDefinition>()
        .Abstract();
    // The name follows the .NET notation for generics: `1 means one type argument, given in the
    // brackets. Each C++ instantiation is a separate type, so int and double are registered
    // separately.
    types.Register<ACurrencyDefinition<int32_t>>(prefix + "ACurrencyDefinition`1[System.Int32]")
        .Base<ABaseCurrencyDefinition>()
        .Abstract();
    types.Register<ACurrencyDefinition<double>>(prefix + "ACurrencyDefinition`1[System.Double]")
        .Base<ABaseCurrencyDefinition>()
        .Abstract();
    types.Register<CurrencyDefinitionInt>(prefix + "CurrencyDefinitionInt")
        .Base<ACurrencyDefinition<int32_t>>()
        .Factory();
    types.Register<CurrencyDefinitionDouble>(prefix + "CurrencyDefinitionDouble")
        .Base<ACurrencyDefinition<double>>()
        .Factory();
    // The translator goes through its own helper, which returns a builder, so the factory is added
    // in the same way as for the others.
    Saving::DefinitionTranslation::RegisterDefinitionsTranslator<CurrencyDefinitionsTranslator>(
        types, prefix + "CurrencyDefinitionsTranslator")
        .Factory();

    // Wallets hold their records as pointers to this base. It is abstract and has no type marker;
    // the concrete records below carry one each, which tells them apart in saved text. Changing a
    // marker would cut the link to records already saved with it.
    types.Register<ACurrencyPocketSO>(prefix + "ACurrencyPocketSO")
        .Abstract()
        .Attribute(JsonContractAttribute::Of<ACurrencyPocketSO>());
    types.Register<CurrencyPocketIntSO>(prefix + "CurrencyPocketIntSO")
        .Base<ACurrencyPocketSO>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("_CInt"))
        .Attribute(JsonContractAttribute::Of<CurrencyPocketIntSO>());
    types.Register<CurrencyPocketDoubleSO>(prefix + "CurrencyPocketDoubleSO")
        .Base<ACurrencyPocketSO>()
        .Factory()
        .Attribute(JsonTypeNameAttribute("_CDbl"))
        .Attribute(JsonContractAttribute::Of<CurrencyPocketDoubleSO>());
    // Needs no marker, since the members that hold it name this exact type.
    types.Register<BaseWalletData>(prefix + "BaseWalletData")
        .Factory()
        .Attribute(JsonContractAttribute::Of<BaseWalletData>());
    types.Register<CurrencySO>(prefix + "CurrencySO").Factory().Attribute(JsonContractAttribute::Of<CurrencySO>());

    types.Register<ICurrencyManager>(prefix + "ICurrencyManager").AsInterface();
    types.Register<BaseCurrencyManager>(prefix + "BaseCurrencyManager")
        .Base<Engine::MonoBehaviour>()
        .Interface<ICurrencyManager>()
        .Interface<Loader::ILoadable>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    types.Register<HasEnoughCurrencyCondition>(prefix + "HasEnoughCurrencyCondition")
        .Base<Conditions::ABoolCondition>()
        .Factory();
}

} // namespace Vesk::CurrencySystem
