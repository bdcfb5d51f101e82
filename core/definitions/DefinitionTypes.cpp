#include "core/definitions/DefinitionTypes.h"

#include "core/definitions/EnhancedScriptableObject.h"
#include "core/definitions/IUniqueDefinition.h"
#include "platform/reflection/TypeBuilder.h"

namespace Vesk::Core::Data
{

void RegisterDefinitionTypes(Engine::TypeRegistry& registry)
{
    registry.Register<EnhancedScriptableObject>("Vesk.Core.Data.EnhancedScriptableObject")
        .Base<Engine::ScriptableObject>()
        .Abstract();
    registry.Register<Vesk::Data::IUniqueDefinition>("Vesk.Data.IUniqueDefinition").AsInterface();
}

} // namespace Vesk::Core::Data
