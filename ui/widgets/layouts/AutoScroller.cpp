/*
 * Turns a world point into a normalized scroll position and moves the scroll view there, at once
 * or with a tween. The overloads and the scrolls to top and bottom all end in the ScrollTo that
 * takes a point. It resolves the scroll view, computes the target, cancels the running scroll and
 * then starts the new one. Immediate, completed and killed scrolls all report through ReportEnd,
 * so listeners have one place to learn of an end.
 */
#include "ui/widgets/layouts/AutoScroller.h"

#include <array>
#include <cmath>
#include <memory>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/assets/AssetLoadContext.h"
#include "platform/math/Mathf.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFieldReading.h"

namespace Vesk::UI
{

void AutoScroller::Awake() { Resolve(); }

bool AutoScroller::Resolve()
{
    // The scroll view is looked up again only when the weak reference is empty, while the content
    // is fetched on each call. False means there is no scroll view or no content, and callers must
    // not lock the references then.
    Engine::Ptr<Engine::ScrollRect> scroller = _scroller.lock();
    if (scroller == nullptr)
    {
        scroller = GetComponent<Engine::ScrollRect>();
        _scroller = scroller;
    }
    if (scroller == nullptr)
        return false;
    if (_scrollerTr.expired())
        _scrollerTr = scroller->rectTransform();
    // The content can be given to the scroll view after this component woke.
    _content = scroller->content();
    return !_content.expired() && !_scrollerTr.expired();
}

float AutoScroller::Duration(float dx, float dy, std::optional<float> given)
{
    const float duration = given.value_or(tweenTime);
    if (!scaleTimeByDistance)
        return duration;
    // Written as a negated comparison so that NaN is caught as well as 0 and negative rates.
    if (!(distancePerGivenTime > 0.0f) || !std::isfinite(distancePerGivenTime))
    {
        // A distance of 0 per time would make the scroll last forever.
        if (!_distanceReported)
        {
            // Reported once per component, since each later scroll would repeat the message.
            _distanceReported = true;
            VDEBUG_LOG_ERROR(Core::LogHeader::For<AutoScroller>() + "distancePerGivenTime of '" + Name() +
                             "' must be above 0; scrolling without scaling the time by distance");
        }
        return duration;
    }
    // With 1000 units per 0.5 seconds, an offset of (300, 400) is 500 units long and takes 0.25
    // seconds.
    return std::sqrt(dx * dx + dy * dy) * tweenTime / distancePerGivenTime;
}

void AutoScroller::ReportEnd(const ScrollEndedCallback& onEnded)
{
    // Signal listeners hear of the end before the callback of this particular scroll.
    _onScrollEnded.Dispatch();
    if (onEnded)
        onEnded();
}

void AutoScroller::ScrollTo(Engine::Vector3 point, bool immediate, ScrollEndedCallback onEnded,
                            std::optional<float> duration)
{
    if (!Resolve())
    {
        VDEBUG_LOG_ERROR(Core::LogHeader::For<AutoScroller>() + "'" + Name() +
                         "' has no scroll view with a content to scroll");
        return;
    }
    Engine::Ptr<Engine::ScrollRect> scroller = _scroller.lock();
    Engine::Ptr<Engine::RectTransform> content = _content.lock();
    Engine::Ptr<Engine::RectTransform> reference = centerViewPort();
    if (reference == nullptr)
        reference = _scrollerTr.lock();

    // Both points are taken into the content's space, so their difference is in the same units as
    // the content size, whatever the scale of the canvas.
    const Engine::Vector3 pointInContent = content->InverseTransformPoint(point);
    const Engine::Vector3 referenceInContent = content->InverseTransformPoint(reference->position());
    // An axis that doesn't scroll counts as no distance, for the target and for the duration.
    const float dy = scroller->vertical() ? referenceInContent.y - pointInContent.y : 0.0f;
    const float dx = scroller->horizontal() ? referenceInContent.x - pointInContent.x : 0.0f;

    Engine::Ptr<Engine::RectTransform> viewport = scroller->viewport();
    if (viewport == nullptr)
        viewport = _scrollerTr.lock();
    const Engine::Vector2 contentSize = content->rect().size();
    const Engine::Vector2 viewportSize = viewport->rect().size();
    const Engine::Vector2 current = scroller->normalizedPosition();
    Engine::Vector2 target = current;
    const float hiddenHeight = contentSize.y - viewportSize.y;
    const float hiddenWidth = contentSize.x - viewportSize.x;
    // With a content of 1000 and a viewport of 400, 600 units are hidden. A point 150 below the
    // reference gives dy = 150 and lowers the position by 0.25. When nothing is hidden the axis
    // keeps its position, which also avoids dividing by zero.
    if (std::abs(hiddenHeight) >= Engine::Mathf::Epsilon)
        target.y = current.y - dy / hiddenHeight;
    if (std::abs(hiddenWidth) >= Engine::Mathf::Epsilon)
        target.x = current.x - dx / hiddenWidth;
    if (scroller->movementType() != Engine::ScrollRect::MovementType::Unrestricted)
    {
        // A point near an end of the content can't reach the reference without showing space
        // beyond the content, so the scroll stops at the end.
        target.x = Engine::Mathf::Clamp01(target.x);
        target.y = Engine::Mathf::Clamp01(target.y);
    }

    const float seconds = Duration(dx, dy, duration);
    // The old scroll goes first; otherwise two sequences would write the same position.
    CancelScroll();
    if (immediate)
    {
        scroller->SetNormalizedPosition(target);
        // The callback runs before ScrollTo returns, unlike with a tween.
        ReportEnd(onEnded);
        return;
    }

    auto sequence = Engine::Tweens::NewSequence();
    // The tween functions hold the view weakly, so a running tween doesn't keep it alive; once it
    // is gone the setters do nothing.
    Engine::Weak<Engine::ScrollRect> weakScroller = scroller;
    if (scroller->horizontal())
    {
        auto tween = Engine::Tweens::To(
            [weakScroller] {
                auto view = weakScroller.lock();
                return view ? view->horizontalNormalizedPosition() : 0.0f;
            },
            [weakScroller](float value) {
                if (auto view = weakScroller.lock())
                    view->SetHorizontalNormalizedPosition(value);
            },
            target.x, seconds);
        tween->SetEase(ease);
        // Joined rather than appended, so both axes move at the same time.
        sequence->Join(tween);
    }
    if (scroller->vertical())
    {
        auto tween = Engine::Tweens::To(
            [weakScroller] {
                auto view = weakScroller.lock();
                return view ? view->verticalNormalizedPosition() : 0.0f;
            },
            [weakScroller](float value) {
                if (auto view = weakScroller.lock())
                    view->SetVerticalNormalizedPosition(value);
            },
            target.y, seconds);
        tween->SetEase(ease);
        sequence->Join(tween);
    }
    // Completion and the kill that follows it are one end.
    auto reported = std::make_shared<bool>(false);
    // Held weakly because this component owns the sequence and the sequence owns the handlers; a
    // strong pointer would form a cycle.
    Engine::Weak<AutoScroller> weakSelf = std::static_pointer_cast<AutoScroller>(shared_from_this());
    auto end = [weakSelf, reported, onEnded] {
        if (*reported)
            return;
        *reported = true;
        if (auto self = weakSelf.lock())
            self->ReportEnd(onEnded);
    };
    sequence->OnComplete(end);
    sequence->OnKill(end);
    _tweener = sequence;
}

void AutoScroller::ScrollTo(const Engine::Ptr<Engine::RectTransform>& target, bool immediate,
                            ScrollEndedCallback onEnded, std::optional<float> duration)
{
    // Nothing happens at all here: a running scroll goes on and onEnded isn't called.
    if (target == nullptr)
        return;
    ScrollTo(target->position(), immediate, std::move(onEnded), duration);
}

void AutoScroller::ScrollToTop(bool immediate, ScrollEndedCallback onEnded, std::optional<float> duration)
{
    // Needed before the content is locked and dereferenced below.
    if (!Resolve())
        return;
    std::array<Engine::Vector3, 4> corners;
    _content.lock()->GetWorldCorners(corners);
    // Corner 1 is the top one and corner 0, used by ScrollToBottom, the bottom one. Unless
    // movement is unrestricted, the clamp in ScrollTo makes the view stop at the content's edge
    // instead of centring the corner.
    ScrollTo(corners[1], immediate, std::move(onEnded), duration);
}

void AutoScroller::ScrollToBottom(bool immediate, ScrollEndedCallback onEnded, std::optional<float> duration)
{
    if (!Resolve())
        return;
    std::array<Engine::Vector3, 4> corners;
    _content.lock()->GetWorldCorners(corners);
    ScrollTo(corners[0], immediate, std::move(onEnded), duration);
}

void AutoScroller::CancelScroll()
{
    // Taken out of the member before the kill, because the end handlers may start a new scroll.
    // Clearing the member afterwards would lose that one.
    Engine::Ptr<Engine::Sequence> running = std::move(_tweener);
    _tweener = nullptr;
    if (running)
        running->Kill();
}

// A finished sequence stays in the member, so its presence alone doesn't mean that a scroll runs.
bool AutoScroller::IsScrolling() const { return _tweener && _tweener->IsActive(); }

void AutoScroller::OnBeginDrag(Engine::PointerEventData& eventData)
{
    (void)eventData;
    if (allowUserInterruption)
        CancelScroll();
}

void AutoScroller::OnDestroy() { CancelScroll(); }

void AutoScroller::ReadFields(const Engine::Json& fields, Engine::AssetLoadContext& context)
{
    context.Read(fields, "ease", ease, Engine::AssetLoadContext::OutOfRange::FailsAssetOutOfRange);
    Engine::UiFieldReading::ReadNonNegative(context, fields, "tweenTime", tweenTime);
    context.Read(fields, "scaleTimeByDistance", scaleTimeByDistance);
    // A rate of 0 or less is reported when a scroll would use it.
    context.Read(fields, "distancePerGivenTime", distancePerGivenTime);
    context.Read(fields, "allowUserInterruption", allowUserInterruption);
}

} // namespace Vesk::UI
