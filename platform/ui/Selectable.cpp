#include "platform/ui/Selectable.h"

#include "platform/assets/AssetLoadContext.h"

namespace Engine
{

void Selectable::ReadFields(const Json& fields, AssetLoadContext& context)
{
    context.Read(fields, "interactable", _interactable);
}

} // namespace Engine
