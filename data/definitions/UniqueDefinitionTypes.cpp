/*
 * Registers the abstract definition base with its parent class and identifier interface, so that
 * concrete definition types can be registered on top of it.
 */
#include "data/definitions/UniqueDefinitionTypes.h"

#include "data/definitions/AUniqueDefinition.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Data
{

void RegisterUniqueDefinitionTypes(Engine::TypeRegistry& registry)
{
    registry.Register<AUniqueDefinition>("Vesk.Data.AUniqueDefinition")
        .Base<Vesk::Core::Data::EnhancedScriptableObject>()
        .Interface<IUniqueDefinition>()
        .Abstract();
}

} // namespace Vesk::Data
