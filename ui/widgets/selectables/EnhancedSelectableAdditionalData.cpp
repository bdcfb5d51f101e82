/*
 * Passes state changes to an optional custom transition and stops that transition when the
 * component is destroyed.
 */
#include "ui/widgets/selectables/EnhancedSelectableAdditionalData.h"

#include "platform/assets/AssetLoadContext.h"

namespace Vesk::CustomUI
{

void EnhancedSelectableAdditionalData::DoStateTransition(SelectionState state, bool instant)
{
    if (CustomTransition != nullptr)
        CustomTransition->DoStateTransition(state, instant);
}

void EnhancedSelectableAdditionalData::OnDestroy()
{
    if (CustomTransition != nullptr)
        CustomTransition->StopTransition();
}

void EnhancedSelectableAdditionalData::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    // The object's "$type" selects the concrete transition, by the names that
    // RegisterSelectableTypes registers.
    context.ReadPolymorphic(fields, "_CustomTransition", CustomTransition);
}

} // namespace Vesk::CustomUI
