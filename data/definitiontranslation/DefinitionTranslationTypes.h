#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "data/definitions/DefinitionProviderTypes.h"
#include "data/definitiontranslation/ADefinitionsTranslator.h"
#include "data/globaldata/RequireGlobalDataAttribute.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Saving::DefinitionTranslation
{

/// Registers the saved definitions (`ISavedDefinition`, `ASavedDefinition`, `SavedDefinition` with its JSON contract)
/// and the untyped translator face `IDefinitionsTranslator<>`.
void RegisterDefinitionTranslationTypes(Engine::TypeRegistry& types);

/// Registers the concrete translator TTranslator under `fullName` with the generic bases between it and the provider's
/// untyped face. `ADefinitionsTranslator<TDefinition>` ("Vesk.Saving.DefinitionTranslation.ADefinitionsTranslator`1[
/// <definition>]") declares RequireGlobalDataAttribute: a record that lists it among its base types lets the text
/// converter find the translator through global data. Chain `.Factory()` and the rest to the answer.
template <class TTranslator>
Engine::TypeBuilder<TTranslator> RegisterDefinitionsTranslator(Engine::TypeRegistry& types, std::string fullName)
{
    using TDefinition = typename TTranslator::DefinitionType;
    using Typed = ADefinitionsTranslator<TDefinition>;
    using Concrete = ADefinitionsTranslator<TDefinition, TTranslator>;
    using Base = typename TTranslator::TranslatorBase;
    Data::RegisterDefinitionsProviderBase<TDefinition>(types);
    const std::string definitionName = Data::RegisteredTypeName(types, typeid(TDefinition));
    const std::string prefix = "Vesk.Saving.DefinitionTranslation.";
    if (types.Find<IDefinitionsTranslator<TDefinition>>() == nullptr)
        types.Register<IDefinitionsTranslator<TDefinition>>(prefix + "IDefinitionsTranslator`1[" + definitionName + "]")
            .template Interface<IDefinitionsTranslator<>>()
            .AsInterface();
    if (types.Find<Typed>() == nullptr)
        types.Register<Typed>(prefix + "ADefinitionsTranslator`1[" + definitionName + "]")
            .template Base<Data::ADefinitionsProvider<TDefinition>>()
            .template Interface<IDefinitionsTranslator<TDefinition>>()
            .template GenericArguments<TDefinition>()
            .Attribute(Data::RequireGlobalDataAttribute());
    types.Register<Concrete>(prefix + "ADefinitionsTranslator`2[" + definitionName + "," + fullName + "]")
        .template Base<Typed>()
        .template GenericArguments<TDefinition, TTranslator>();
    if constexpr (!std::is_same_v<Base, Concrete>)
        types
            .Register<Base>(prefix + "ADefinitionsTranslator`3[" + definitionName + "," +
                            Data::RegisteredTypeName(types, typeid(typename Base::InvalidatedDefinition)) + "," +
                            fullName + "]")
            .template Base<Concrete>()
            .template GenericArguments<TDefinition, typename Base::InvalidatedDefinition, TTranslator>();
    return types.Register<TTranslator>(std::move(fullName)).template Base<Base>();
}

} // namespace Vesk::Saving::DefinitionTranslation
