/*
 * Scrolls a content rectangle by measuring it and the view in the view's local space and shifting
 * the content's anchored position. Drag events turn pointer movement into offsets for MoveContent,
 * which drops the switched-off axes, while the normalised setters go straight to ApplyOffset and
 * so work on those axes too. Both ways end in ApplyOffset, the one place that moves the content
 * and dispatches the new position. A drag has to begin with OnBeginDrag, which records the pointer
 * position that OnDrag measures from.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/assets/AssetLoadContext.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/events/PointerEventData.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine
{

namespace
{
// Below this the content and the view are the same size on an axis: there is nothing to scroll.
constexpr float kSameSize = 0.0001f;
} // namespace

// The raw pointer keeps nothing alive, because the locked reference ends with this call; use it at
// once and don't store it.
RectTransform* ScrollRect::ViewRect() const
{
    Ptr<RectTransform> view = _viewport.lock();
    return Engine::IsAlive(view) ? view.get() : rectTransformRaw();
}

bool ScrollRect::GetBounds(Bounds& content, Bounds& view) const
{
    Ptr<RectTransform> moved = _content.lock();
    RectTransform* viewRect = ViewRect();
    if (!Engine::IsAlive(moved) || viewRect == nullptr)
        return false;
    const Rect area = viewRect->rect();
    view = Bounds{area.min(), area.max()};
    std::array<Vector3, 4> corners;
    moved->GetWorldCorners(corners);
    // The inverted infinite box lets the first corner set both ends. Taking the extremes of all
    // four corners gives an upright box around the content even when it is rotated against the
    // view.
    content = Bounds{Vector2(INFINITY, INFINITY), Vector2(-INFINITY, -INFINITY)};
    for (const Vector3& corner : corners)
    {
        const Vector3 local = viewRect->InverseTransformPoint(corner);
        content.min = Vector2::Min(content.min, Vector2(local.x, local.y));
        content.max = Vector2::Max(content.max, Vector2(local.x, local.y));
    }
    return true;
}

float ScrollRect::NormalizedPosition(int axis) const
{
    Bounds content{};
    Bounds view{};
    if (!GetBounds(content, view))
        return 0.0f;
    const float hidden = content.size()[axis] - view.size()[axis];
    // With equal sizes the division below would blow up, so the answer is just which side of the
    // view's low edge the content starts on.
    if (std::fabs(hidden) < kSameSize)
        return view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
    // With a view of 0 to 100 and content of -50 to 250, 200 units are hidden and the position is
    // 50 / 200 = 0.25.
    return (view.min[axis] - content.min[axis]) / hidden;
}

Vector2 ScrollRect::normalizedPosition() const { return Vector2(NormalizedPosition(0), NormalizedPosition(1)); }

void ScrollRect::SetNormalizedPosition(Vector2 position)
{
    // Each axis is measured and dispatched on its own, so listeners can hear two changes, the
    // first with the old vertical position.
    SetNormalizedPositionOnAxis(position.x, 0);
    SetNormalizedPositionOnAxis(position.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis)
{
    Bounds content{};
    Bounds view{};
    if (!std::isfinite(value) || !GetBounds(content, view))
        return;
    const float hidden = content.size()[axis] - view.size()[axis];
    // Inverse of NormalizedPosition: for a view starting at 0 with 200 hidden, a value of 0.25
    // wants the content to start at -50. Values outside 0 to 1 are not clamped.
    const float wantedMin = view.min[axis] - value * hidden;
    Vector2 offset = Vector2::zero();
    offset[axis] = wantedMin - content.min[axis];
    if (std::fabs(offset[axis]) >= 0.001f)
        ApplyOffset(offset);
}

void ScrollRect::MoveContent(Vector2 offset)
{
    if (!_horizontal)
        offset.x = 0.0f;
    if (!_vertical)
        offset.y = 0.0f;
    if (offset.sqrMagnitude() > 0.0f)
        ApplyOffset(offset);
}

void ScrollRect::ApplyOffset(Vector2 offset)
{
    Ptr<RectTransform> moved = _content.lock();
    RectTransform* viewRect = ViewRect();
    if (!Engine::IsAlive(moved) || viewRect == nullptr)
        return;
    const Vector3 world = viewRect->TransformVector(Vector3(offset.x, offset.y, 0.0f));
    // The anchored position is counted in the parent's space, so the offset goes from view to
    // world to parent. Vector transforms are used because an offset must not pick up either
    // rectangle's position.
    const Vector3 inParent = moved->parentRaw() ? moved->parentRaw()->InverseTransformVector(world) : world;
    moved->SetAnchoredPosition(moved->anchoredPosition() + Vector2(inParent.x, inParent.y));
    _onValueChanged.Dispatch(normalizedPosition());
}

Vector2 ScrollRect::ClampOffset() const
{
    Bounds content{};
    Bounds view{};
    Vector2 offset = Vector2::zero();
    if (!GetBounds(content, view))
        return offset;
    // For a view of 0 to 100, content at 20 to 320 gets -20 and content at -250 to 50 gets 50;
    // content that covers the view gets 0.
    for (int axis = 0; axis < 2; ++axis)
    {
        // Content smaller than the view rests at the view's low edge; larger content may not leave a gap.
        if (content.size()[axis] <= view.size()[axis])
            offset[axis] = view.min[axis] - content.min[axis];
        else if (content.min[axis] > view.min[axis])
            offset[axis] = view.min[axis] - content.min[axis];
        else if (content.max[axis] < view.max[axis])
            offset[axis] = view.max[axis] - content.max[axis];
    }
    return offset;
}

bool ScrollRect::PointerInView(const PointerEventData& eventData, Vector2& local) const
{
    RectTransform* viewRect = ViewRect();
    if (viewRect == nullptr)
        return false;
    const Camera* camera = nullptr;
    if (Ptr<Canvas> canvas = GetComponentInParent<Canvas>(); canvas)
    {
        Ptr<Canvas> root = canvas->rootCanvas();
        Ptr<Camera> worldCamera = root->worldCamera();
        // An overlay canvas is drawn without a camera, so the conversion gets null there.
        if (root->renderMode() != RenderMode::ScreenSpaceOverlay && Engine::IsAlive(worldCamera))
            camera = worldCamera.get();
    }
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect, eventData.position(), camera, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (eventData.button() != PointerEventData::InputButton::Left || !IsActive())
        return;
    _dragging = PointerInView(eventData, _lastPointer);
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    Vector2 pointer;
    if (!_dragging || eventData.button() != PointerEventData::InputButton::Left || !IsActive() ||
        !PointerInView(eventData, pointer))
        return;
    const Vector2 moved = pointer - _lastPointer;
    // Stored before the move, because the move calls listeners. It is in the view's space, which
    // stays put while the content moves.
    _lastPointer = pointer;
    MoveContent(moved);
    // The overshoot is applied first and then taken back, so listeners may hear both positions
    // within one drag event.
    if (_movementType == MovementType::Clamped)
        MoveContent(ClampOffset());
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    if (eventData.button() != PointerEventData::InputButton::Left)
        return;
    _dragging = false;
    if (_movementType != MovementType::Unrestricted)
        MoveContent(ClampOffset());
}

void ScrollRect::ReadFields(const Json& fields, AssetLoadContext& context)
{
    context.Read(fields, "horizontal", _horizontal);
    context.Read(fields, "vertical", _vertical);
    context.Read(fields, "movementType", _movementType, AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
}

} // namespace Engine
