#pragma once

#include <string>
#include <typeindex>
#include <utility>

#include "data/definitions/ADefinitionsProvider.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Data
{

/// Registers the untyped provider face `ADefinitionsProvider<>` ("Vesk.Data.ADefinitionsProvider").
void RegisterDefinitionProviderTypes(Engine::TypeRegistry& types);

/// The full name `type` is registered under, else its readable name: the argument part of generic names.
std::string RegisteredTypeName(const Engine::TypeRegistry& types, std::type_index type);

/// Registers `ADefinitionsProvider<TDefinition>` as "Vesk.Data.ADefinitionsProvider`1[<definition>]" unless it is
/// registered already (providers of one definition type share it).
template <class TDefinition> void RegisterDefinitionsProviderBase(Engine::TypeRegistry& types)
{
    using Typed = ADefinitionsProvider<TDefinition>;
    if (types.Find<Typed>() == nullptr)
        types
            .Register<Typed>("Vesk.Data.ADefinitionsProvider`1[" + RegisteredTypeName(types, typeid(TDefinition)) + "]")
            .template Base<ADefinitionsProvider<>>()
            .template GenericArguments<TDefinition>();
}

/// Registers the concrete provider TProvider under `fullName` with the generic bases between it and the untyped face,
/// so that its asset file can name it and global data can list it. Chain `.Factory()` and the rest to the answer.
template <class TProvider>
Engine::TypeBuilder<TProvider> RegisterDefinitionsProvider(Engine::TypeRegistry& types, std::string fullName)
{
    using TDefinition = typename TProvider::DefinitionType;
    using Base = typename TProvider::ProviderBase;
    RegisterDefinitionsProviderBase<TDefinition>(types);
    types
        .Register<Base>("Vesk.Data.ADefinitionsProvider`2[" + RegisteredTypeName(types, typeid(TDefinition)) + "," +
                        fullName + "]")
        .template Base<ADefinitionsProvider<TDefinition>>()
        .template GenericArguments<TDefinition, TProvider>();
    return types.Register<TProvider>(std::move(fullName)).template Base<Base>();
}

} // namespace Vesk::Data
