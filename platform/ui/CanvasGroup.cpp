#include "platform/ui/CanvasGroup.h"

#include "platform/assets/AssetLoadContext.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

void CanvasGroup::SetAlpha(float value) { _alpha = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void CanvasGroup::ReadFields(const Json& fields, AssetLoadContext& context)
{
    float alpha = _alpha;
    if (context.Read(fields, "alpha", alpha))
        SetAlpha(alpha);
    context.Read(fields, "interactable", _interactable);
    context.Read(fields, "blocksRaycasts", _blocksRaycasts);
    context.Read(fields, "ignoreParentGroups", _ignoreParentGroups);
}

} // namespace Engine
