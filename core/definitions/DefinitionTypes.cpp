/*
 * Describes the definition base types to the reflection registry, linking them to their bases and
 * interface.
 */
#include "core/definitions/DefinitionTypes.h"

#include "core/definitions/AUniqueDefinition.h"
#include "core/definitions/EnhancedScriptableObject.h"
#include "core/definitions/IUniqueDefinition.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Core::Data
{

// AUniqueDefinition answers to two names: a lookup of Vesk.Loader.ALoaderDefinition gives the same
// entry as Vesk.Data.AUniqueDefinition, so dropping FormerName would break lookups that still use
// the old one.
void RegisterDefinitionTypes(Engine::TypeRegistry& registry)
{
    registry.Register<EnhancedScriptableObject>("Vesk.Core.Data.EnhancedScriptableObject")
        .Base<Engine::ScriptableObject>()
        .Abstract();
    registry.Register<Vesk::Data::IUniqueDefinition>("Vesk.Data.IUniqueDefinition").AsInterface();
    // The loader's definitions had a base of their own under the former name.
    registry.Register<Vesk::Data::AUniqueDefinition>("Vesk.Data.AUniqueDefinition")
        .Base<EnhancedScriptableObject>()
        .Interface<Vesk::Data::IUniqueDefinition>()
        .Abstract()
        .FormerName("Vesk.Loader.ALoaderDefinition");
}

} // namespace Vesk::Core::Data
