#include "utils/conditions/ConditionInterfaceTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::Conditions
{

void RegisterConditionInterfaceTypes(Engine::TypeRegistry& registry)
{
    registry.Register<ICondition>("Vesk.Conditions.ICondition").AsInterface();
}

} // namespace Vesk::Conditions
