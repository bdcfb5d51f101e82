/*
 * Describes the condition interface and the bool condition base to the caller's type registry.
 */
#include "utils/conditions/ConditionInterfaceTypes.h"

#include "platform/reflection/TypeBuilder.h"
#include "platform/assets/ScriptableObject.h"
#include "utils/conditions/ABoolCondition.h"
#include "utils/conditions/ICondition.h"

namespace Vesk::Conditions
{

void RegisterConditionInterfaceTypes(Engine::TypeRegistry& registry)
{
    registry.Register<ICondition>("Vesk.Conditions.ICondition").AsInterface();
    // Marked abstract because GetValue is pure virtual; the two interfaces listed match the C++
    // bases.
    registry.Register<ABoolCondition>("Vesk.Conditions.ABoolCondition")
        .Interface<ICondition>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
}

} // namespace Vesk::Conditions
