/*
 * Resizes an object's own rectangle to the minimum or preferred size its layout reports, one axis
 * at a time. The setters, like the enable, disable and dimension-change callbacks, do no sizing
 * themselves: they mark the layout for rebuild, and the two SetLayout methods size the rectangle
 * through one shared helper.
 */
#include "platform/ui/layout/ContentSizeFitter.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"
#include "platform/ui/layout/LayoutUtility.h"

namespace Engine
{

void ContentSizeFitter::SetHorizontalFit(FitMode mode)
{
    if (mode == _horizontalFit)
        return;
    _horizontalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode)
{
    if (mode == _verticalFit)
        return;
    _verticalFit = mode;
    SetDirty();
}

void ContentSizeFitter::SetLayoutHorizontal() { HandleSelfFittingAlongAxis(0); }

void ContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(1); }

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis)
{
    RectTransform* rect = rectTransformRaw();
    const FitMode fit = axis == 0 ? _horizontalFit : _verticalFit;
    // An unconstrained axis leaves before any write, so its size stays as it was set elsewhere.
    if (rect == nullptr || fit == FitMode::Unconstrained)
        return;
    const float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis) : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::SetDirty()
{
    // A mode set before the object is awake is stored but marks nothing.
    if (!IsAwake())
        return;
    if (Ptr<RectTransform> rect = rectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void ContentSizeFitter::ReadFields(const Json& fields, AssetLoadContext& context)
{
    // Values go straight into the fields, past the setters, so reading marks no rebuild by itself.
    context.Read(fields, "horizontalFit", _horizontalFit, AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
    context.Read(fields, "verticalFit", _verticalFit, AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
}

} // namespace Engine
