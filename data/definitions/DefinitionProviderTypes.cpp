/*
 * Registers the untyped provider face as an abstract type and gives the type names from which the
 * header's templates compose the names of generic provider bases.
 */
#include "data/definitions/DefinitionProviderTypes.h"

namespace Vesk::Data
{

void RegisterDefinitionProviderTypes(Engine::TypeRegistry& types)
{
    types.Register<ADefinitionsProvider<>>("Vesk.Data.ADefinitionsProvider")
        .Base<Core::Data::EnhancedScriptableObject>()
        .Abstract();
}

std::string RegisteredTypeName(const Engine::TypeRegistry& types, std::type_index type)
{
    const Engine::TypeInfo* info = types.Find(type);
    return info != nullptr ? info->FullName : Engine::TypeName(type);
}

} // namespace Vesk::Data
