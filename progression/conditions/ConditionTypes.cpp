#include "progression/conditions/ConditionTypes.h"

#include "core/loader/ILoadFinalizer.h"
#include "platform/reflection/TypeBuilder.h"
#include "progression/conditions/ConditionalMultiLoadFinalizer.h"

namespace Vesk::Conditions
{

void RegisterConditionTypes(Engine::TypeRegistry& registry)
{
    registry.Register<Vesk::Loader::ConditionalMultiLoadFinalizer>("Vesk.Loader.ConditionalMultiLoadFinalizer")
        .Interface<Vesk::Loader::ILoadFinalizer>()
        .Interface<Engine::IAssetFieldReader>()
        .Factory();
}

} // namespace Vesk::Conditions
