#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/object/EnumRange.h"
#include "platform/signals/Signal.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Engine
{

/// A scroll view: a content rectangle moved inside a viewport (the scroll view's own rectangle when none is set)
/// on the axes switched on. The normalised position is 0 when the content's left (bottom) edge lies on the
/// viewport's, 1 when its right (top) edge does; setting it moves the content. Dragging with the primary pointer
/// moves the content by the pointer's movement; a clamped view keeps the content over the viewport while
/// dragging, an elastic one snaps back when the drag ends (headless there is no spring and no inertia). Every
/// change of the position dispatches `onValueChanged`. Begin-drag handlers on the same object (an auto scroller)
/// hear each drag start with the view.
class ScrollRect : public UIBehaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IAssetFieldReader
{
public:
    /// How far the content may move past the viewport's edges.
    enum class MovementType
    {
        /// Anywhere.
        Unrestricted = 0,
        /// Past the edges while dragged; back when released.
        Elastic = 1,
        /// Never past the edges.
        Clamped = 2,
    };

    /// The moved rectangle; null when none.
    Ptr<RectTransform> content() const { return _content.lock(); }
    /// Sets the moved rectangle (held weakly).
    void SetContent(const Ptr<RectTransform>& content) { _content = content; }
    /// The visible area; null means the scroll view's own rectangle.
    Ptr<RectTransform> viewport() const { return _viewport.lock(); }
    /// Sets the visible area (held weakly).
    void SetViewport(const Ptr<RectTransform>& viewport) { _viewport = viewport; }
    /// Whether the content moves sideways.
    bool horizontal() const { return _horizontal; }
    /// Switches sideways movement.
    void SetHorizontal(bool value) { _horizontal = value; }
    /// Whether the content moves up and down.
    bool vertical() const { return _vertical; }
    /// Switches up-and-down movement.
    void SetVertical(bool value) { _vertical = value; }
    /// How far the content may move past the edges (default elastic).
    MovementType movementType() const { return _movementType; }
    /// Sets how far the content may move past the edges.
    void SetMovementType(MovementType type) { _movementType = type; }

    /// Horizontal and vertical normalised positions.
    Vector2 normalizedPosition() const;
    /// Moves the content to the normalised position on both axes.
    void SetNormalizedPosition(Vector2 position);
    /// Horizontal normalised position (0 left, 1 right).
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    /// Moves the content to a horizontal normalised position.
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    /// Vertical normalised position (0 bottom, 1 top).
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    /// Moves the content to a vertical normalised position.
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }

    /// Dispatched with the normalised position after each change.
    Signal<Vector2>& onValueChanged() { return _onValueChanged; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    /// Reads "horizontal", "vertical" and "movementType".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    void OnDisable() override { _dragging = false; }

private:
    struct Bounds
    {
        Vector2 min;
        Vector2 max;
        Vector2 size() const { return max - min; }
    };
    RectTransform* ViewRect() const;
    // Content and view in the viewport's local space; false without content or viewport.
    bool GetBounds(Bounds& content, Bounds& view) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPositionOnAxis(float value, int axis);
    // Moves the content by `offset` in the viewport's space, on the axes switched on.
    void MoveContent(Vector2 offset);
    // Moves the content by `offset` in the viewport's space and tells the listeners.
    void ApplyOffset(Vector2 offset);
    // The offset that brings the content back over the viewport.
    Vector2 ClampOffset() const;
    bool PointerInView(const PointerEventData& eventData, Vector2& local) const;

    Weak<RectTransform> _content;
    Weak<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    Signal<Vector2> _onValueChanged;
    bool _dragging = false;
    Vector2 _lastPointer;
};

} // namespace Engine

template <> struct Engine::EnumRange<Engine::ScrollRect::MovementType>
{
    static constexpr Engine::ScrollRect::MovementType First = Engine::ScrollRect::MovementType::Unrestricted;
    static constexpr Engine::ScrollRect::MovementType Last = Engine::ScrollRect::MovementType::Clamped;
};
