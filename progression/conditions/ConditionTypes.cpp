/*
 * Describes three condition-related classes to the type registry, each with the interfaces it can
 * be used through.
 */
#include "progression/conditions/ConditionTypes.h"

#include "core/loader/ILoadFinalizer.h"
#include "platform/reflection/TypeBuilder.h"
#include "progression/conditions/AIntCondition.h"
#include "progression/conditions/ALongCondition.h"
#include "progression/conditions/ConditionalMultiLoadFinalizer.h"

namespace Vesk::Conditions
{

void RegisterConditionTypes(Engine::TypeRegistry& registry)
{
    // The factory lets an asset create this class by naming it in "$type".
    registry.Register<Vesk::Loader::ConditionalMultiLoadFinalizer>("Vesk.Loader.ConditionalMultiLoadFinalizer")
        .Interface<Vesk::Loader::ILoadFinalizer>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
    // Abstract because TryGetValue is still pure virtual here: a derived condition supplies the
    // value and inherits the comparison and the field reading.
    registry.Register<AIntCondition>("Vesk.Conditions.AIntCondition")
        .Interface<ICondition>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
    registry.Register<ALongCondition>("Vesk.Conditions.ALongCondition")
        .Interface<ICondition>()
        .Interface<Engine::IAssetFieldReader>()
        .Abstract();
}

} // namespace Vesk::Conditions
