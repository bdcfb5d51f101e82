/*
 * Gathers the children a group lays out and turns padding and alignment into positions for them.
 * The horizontal input pass refills _rectChildren, a subclass stores its totals through
 * SetLayoutInputForAxis, and it can then place children with GetStartOffset and SetChildAlongAxis.
 * The axis number doubles as the index into the stored size vectors, so it must be 0 or 1. Changed
 * settings lead through SetDirty to LayoutRebuilder.
 */
#include "platform/ui/layout/LayoutGroup.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/layout/LayoutRebuilder.h"

namespace Engine
{

namespace
{
bool IgnoresLayout(const GameObject& object)
{
    for (const Ptr<Component>& component : object.components())
    {
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get());
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        // A disabled ignorer does not count. One that is not a Behaviour has no enabled state and
        // is asked directly.
        if (ignorer != nullptr && (behaviour == nullptr || behaviour->isActiveAndEnabled()) && ignorer->ignoreLayout())
            return true;
    }
    return false;
}
} // namespace

void LayoutGroup::SetPadding(RectOffset padding) { SetProperty(_padding, padding); }

void LayoutGroup::SetChildAlignment(TextAnchor alignment) { SetProperty(_childAlignment, alignment); }

void LayoutGroup::CalculateLayoutInputHorizontal()
{
    // Cleared before the null check, so a group without a rectangle does not keep the children of
    // an earlier pass.
    _rectChildren.clear();
    const RectTransform* own = rectTransformRaw();
    if (own == nullptr)
        return;
    for (const Ptr<GameObject>& child : own->childObjects())
    {
        if (!child->activeInHierarchy() || IgnoresLayout(*child))
            continue;
        if (auto rect = std::dynamic_pointer_cast<RectTransform>(child->transform()))
            _rectChildren.push_back(std::move(rect));
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis)
{
    _totalMin[axis] = totalMin;
    _totalPreferred[axis] = totalPreferred;
    _totalFlexible[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const
{
    const int anchor = static_cast<int>(_childAlignment);
    // The arithmetic takes anchors as numbered row by row, three to a row: value 5 gives 5 % 3 =
    // 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const
{
    const float padding = static_cast<float>(axis == 0 ? _padding.horizontal() : _padding.vertical());
    // For a width of 100, padding of 10 on both sides and content of 40, the surplus is 40, and
    // centred content starts at 10 + 40 * 0.5 = 30. Content that is too large makes the surplus
    // negative, which moves a centred start back past the padding.
    const float surplus = RectSize(axis) - (requiredSpaceWithoutPadding + padding);
    const float start = static_cast<float>(axis == 0 ? _padding.left : _padding.top);
    return start + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position)
{
    SetChildAlongAxis(child, axis, position, child.rect().size()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size)
{
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, position,
                                        size);
}

float LayoutGroup::RectSize(int axis) const
{
    const RectTransform* own = rectTransformRaw();
    return own ? own->rect().size()[axis] : 0.0f;
}

void LayoutGroup::SetDirty()
{
    // Before the component is awake a setter just stores its value; OnEnable calls SetDirty as
    // well.
    if (!IsAwake())
        return;
    if (Ptr<RectTransform> rect = rectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void LayoutGroup::ReadFields(const Json& fields, AssetLoadContext& context)
{
    // Read into a copy, so the four sides replace _padding together and only when ReadObject
    // succeeds. The assignment bypasses SetProperty and so marks nothing dirty.
    RectOffset padding = _padding;
    bool valid = context.ReadObject(fields, "padding", [&](const Json& value) {
        context.Read(value, "left", padding.left);
        context.Read(value, "right", padding.right);
        context.Read(value, "top", padding.top);
        context.Read(value, "bottom", padding.bottom);
    });
    if (valid)
        _padding = padding;
    context.Read(fields, "childAlignment", _childAlignment, AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
}

} // namespace Engine
