#include "progression/conditions/ConditionTypes.h"

#include "core/loader/ILoadFinalizer.h"
#include "platform/reflection/TypeBuilder.h"
#include "progression/conditions/ConditionalMultiLoadFinalizer.h"
#include "progression/conditions/ICondition.h"

namespace Vesk::Conditions
{

void RegisterConditionTypes(Engine::TypeRegistry& registry)
{
    registry.Register<ICondition>("Vesk.Conditions.ICondition").AsInterface();
    registry.Register<Vesk::Loader::ConditionalMultiLoadFinalizer>("Vesk.Loader.ConditionalMultiLoadFinalizer")
        .Interface<Vesk::Loader::ILoadFinalizer>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::Conditions
