#pragma once

#include <functional>
#include <optional>

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Vector3.h"
#include "platform/scene/MonoBehaviour.h"
#include "platform/signals/Signal.h"
#include "platform/tween/Ease.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Engine
{
class RectTransform;
class ScrollRect;
class Sequence;
} // namespace Engine

namespace Vesk::UI
{

/// Scrolls the scroll view on its object so that a point, a rect or an end of the content comes to the centre of
/// the view (or of a set centre rect), at once or with a tween that a drag can interrupt.
class AutoScroller : public Engine::MonoBehaviour, public Engine::IBeginDragHandler, public Engine::IAssetFieldReader
{
public:
    /// Called once a scroll has ended, finished or interrupted.
    using ScrollEndedCallback = std::function<void()>;

    Engine::Ease ease = Engine::Ease::OutQuad;
    /// Seconds a scroll takes (or per `distancePerGivenTime` when scaled by distance).
    float tweenTime = 0.5f;
    /// True to make the duration grow with the distance scrolled.
    bool scaleTimeByDistance = false;
    /// Distance scrolled in `tweenTime` when scaling by distance; must be above 0.
    float distancePerGivenTime = 1000.0f;
    /// True to let a drag on the view stop a scroll.
    bool allowUserInterruption = true;

    /// The rect whose position the target is brought to (null: the scroll view's own rect).
    Engine::Ptr<Engine::RectTransform> centerViewPort() const { return _centerViewPort.lock(); }
    void SetCenterViewPort(const Engine::Ptr<Engine::RectTransform>& rect) { _centerViewPort = rect; }

    /// Dispatched whenever a scroll ends.
    Engine::Signal<>& OnScrollEnded() { return _onScrollEnded; }

    /// Scrolls so that the world point comes to the reference's position; `duration` replaces `tweenTime`.
    void ScrollTo(Engine::Vector3 point, bool immediate = false, ScrollEndedCallback onEnded = nullptr,
                  std::optional<float> duration = std::nullopt);
    /// Scrolls to the target's position; a missing target is ignored.
    void ScrollTo(const Engine::Ptr<Engine::RectTransform>& target, bool immediate = false,
                  ScrollEndedCallback onEnded = nullptr, std::optional<float> duration = std::nullopt);
    /// Scrolls to the content's top corner.
    void ScrollToTop(bool immediate = false, ScrollEndedCallback onEnded = nullptr,
                     std::optional<float> duration = std::nullopt);
    /// Scrolls to the content's bottom corner.
    void ScrollToBottom(bool immediate = false, ScrollEndedCallback onEnded = nullptr,
                        std::optional<float> duration = std::nullopt);
    /// Stops a running scroll (its end is reported).
    void CancelScroll();
    /// True while a scroll tween runs.
    bool IsScrolling() const;

    /// Reads "ease", "tweenTime", "scaleTimeByDistance", "distancePerGivenTime" and "allowUserInterruption"; a
    /// negative time is refused.
    void ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context) override;

    /// A drag stops the scroll when user interruption is allowed.
    void OnBeginDrag(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool Resolve();
    float Duration(float dx, float dy, std::optional<float> given);
    void ReportEnd(const ScrollEndedCallback& onEnded);

    Engine::Weak<Engine::RectTransform> _centerViewPort;
    Engine::Signal<> _onScrollEnded;
    Engine::Weak<Engine::ScrollRect> _scroller;
    Engine::Weak<Engine::RectTransform> _scrollerTr;
    Engine::Weak<Engine::RectTransform> _content;
    Engine::Ptr<Engine::Sequence> _tweener;
    bool _distanceReported = false;
};

} // namespace Vesk::UI
