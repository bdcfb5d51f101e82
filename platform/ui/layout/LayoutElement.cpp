/*
 * Holds layout sizes given by hand and marks the layout for rebuild when one really changes. The
 * size setters all go through Change, which turns a value that is not finite into -1. ReadFields
 * keeps the same rule for loaded values but writes the fields directly, without marking a rebuild.
 */
#include "platform/ui/layout/LayoutElement.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"

#include <cmath>

namespace Engine
{

void LayoutElement::SetIgnoreLayout(bool value)
{
    if (value == _ignoreLayout)
        return;
    _ignoreLayout = value;
    SetDirty();
}

void LayoutElement::SetLayoutPriority(int value)
{
    if (value == _layoutPriority)
        return;
    _layoutPriority = value;
    SetDirty();
}

void LayoutElement::Change(float& field, float value)
{
    // This must come before the comparison: NaN equals nothing, not even itself, so it would count
    // as a change on every call.
    if (!std::isfinite(value))
        value = -1.0f;
    if (value == field)
        return;
    field = value;
    SetDirty();
}

void LayoutElement::SetDirty()
{
    // Until the object is awake, changes are stored without marking anything.
    if (!IsAwake())
        return;
    if (Ptr<RectTransform> rect = rectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void LayoutElement::ReadFields(const Json& fields, AssetLoadContext& context)
{
    context.Read(fields, "ignoreLayout", _ignoreLayout);
    const std::pair<const char*, float*> sizes[] = {{"minWidth", &_minWidth},
                                                    {"minHeight", &_minHeight},
                                                    {"preferredWidth", &_preferredWidth},
                                                    {"preferredHeight", &_preferredHeight},
                                                    {"flexibleWidth", &_flexibleWidth},
                                                    {"flexibleHeight", &_flexibleHeight}};
    // The value is stored first and checked after, so one that is not finite resets the size to -1
    // instead of keeping the earlier one.
    for (auto [key, field] : sizes)
        if (context.Read(fields, key, *field) && !std::isfinite(*field))
            *field = -1.0f;
    context.Read(fields, "layoutPriority", _layoutPriority);
}

} // namespace Engine
