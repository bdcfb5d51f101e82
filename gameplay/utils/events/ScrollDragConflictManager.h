#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/ScriptableObject.h"
#include "platform/object/EnumRange.h"
#include "platform/object/Object.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/ui/PageSnapScroll.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Cogfront
{

/// The axis an enclosing scroll view scrolls along.
enum class ScrollDirection : int32_t
{
    Vertical = 0,
    Horizontal = 1,
};

/// Hands a drag that starts on this (scrollable or draggable) object over to an enclosing scroll view when the drag
/// runs along that view's axis, measured against the detection angle: this object's other begin-drag handlers are
/// switched off until the drag ends, and the view (and its page-snapping component) gets the drag instead.
class ScrollDragConflictManager : public Engine::MonoBehaviour,
                                  public Engine::IBeginDragHandler,
                                  public Engine::IDragHandler,
                                  public Engine::IEndDragHandler,
                                  public Engine::IAssetFieldReader
{
public:
    /// The enclosing scroll view (a scene reference, bound in code before the object wakes, or through
    /// SetParentScrollRect).
    Engine::Weak<Engine::ScrollRect> m_ParentScrollRect;
    ScrollDirection m_ParentScrollDirection = ScrollDirection::Vertical;
    bool m_Active = true;
    float m_AngleOffset = 0.0f;

    /// 45 degrees plus the offset.
    float DetectionAngle() const { return m_AngleOffset + 45.0f; }
    bool Active() const { return m_Active; }
    void SetActive(bool value) { m_Active = value; }
    /// Uses `scrollRect` as the enclosing view from now on.
    void SetParentScrollRect(const Engine::Ptr<Engine::ScrollRect>& scrollRect);

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    /// Reads "_ParentScrollDirection", "_Active" and "_AngleOffset".
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Initialize();
    void AssignHandlers();
    void SwitchOwnHandlers(bool enabled) const;
    Engine::Ptr<Engine::PageSnapScroll> ScrollSnap() const;

    Engine::Weak<Engine::PageSnapScroll> _parentScrollSnap;
    // Components of another object, which may go first: weak.
    std::vector<Engine::Weak<Engine::IBeginDragHandler>> _beginDragHandlers;
    std::vector<Engine::Weak<Engine::IDragHandler>> _dragHandlers;
    std::vector<Engine::Weak<Engine::IEndDragHandler>> _endDragHandlers;
    bool _scrollOther = false;
    std::vector<Engine::Weak<Engine::Behaviour>> _myHandlingComponents;
};

} // namespace Cogfront

template <> struct Engine::EnumRange<Cogfront::ScrollDirection>
{
    static constexpr auto First = Cogfront::ScrollDirection::Vertical;
    static constexpr auto Last = Cogfront::ScrollDirection::Horizontal;
};
