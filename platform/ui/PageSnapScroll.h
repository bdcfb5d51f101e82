#pragma once

#include "platform/assets/ScriptableObject.h"
#include "platform/math/Vector2.h"
#include "platform/signals/Signal.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/events/EventInterfaces.h"

namespace Engine
{

class ScrollRect;

/// Makes the scroll view on its object rest on pages: its content's active children, laid out one page apart along
/// the view's axis (horizontal unless the view scrolls only vertically; page 0 is the left or top one). When a drag
/// ends the view glides to the nearest page, or, when the pointer moved at least `swipeDistance` pixels since the
/// drag began and the view is still nearest to the page it started on, one page on in the drag's direction. The glide
/// takes `snapDuration` seconds of unscaled time (0: at once); a new drag stops it. Authored: "snapDuration",
/// "swipeDistance".
class PageSnapScroll final : public UIBehaviour,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler,
                             public IAssetFieldReader
{
public:
    /// Number of pages: the active children of the scroll view's content.
    int pageCount() const;
    /// The page the view rests on or glides to.
    int currentPage() const { return _currentPage; }
    /// Glides (or, `immediate`, jumps) to `page`, kept within the pages.
    void GoToPage(int page, bool immediate = false);
    /// Dispatched with the new page when the current page changes.
    Signal<int>& onPageChanged() { return _onPageChanged; }
    /// True while the view glides to a page.
    bool isSnapping() const { return _snapping; }

    /// Seconds a glide to a page lasts.
    float snapDuration() const { return _snapDuration; }
    /// Sets how long a glide lasts (0 or more).
    void SetSnapDuration(float seconds) { _snapDuration = seconds > 0.0f ? seconds : 0.0f; }
    /// Pixels a drag must move to turn the page.
    float swipeDistance() const { return _swipeDistance; }
    /// Sets how far a drag must move to turn the page.
    void SetSwipeDistance(float pixels) { _swipeDistance = pixels > 0.0f ? pixels : 0.0f; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    /// Reads "snapDuration" and "swipeDistance".
    void ReadFields(const Json& fields, AssetLoadContext& context) override;

protected:
    void Update() override;

private:
    ScrollRect* Scroll() const;
    bool Horizontal() const;
    // The normalised position of `page` on the view's axis.
    float PositionOf(int page) const;
    // The page nearest to the view's position now.
    int NearestPage() const;
    float AxisPosition() const;
    void SetAxisPosition(float value);

    float _snapDuration = 0.25f;
    float _swipeDistance = 50.0f;
    int _currentPage = 0;
    int _pageAtDragStart = 0;
    Vector2 _dragStart;
    bool _snapping = false;
    float _snapFrom = 0.0f;
    float _snapTo = 0.0f;
    float _snapElapsed = 0.0f;
    Signal<int> _onPageChanged;
};

} // namespace Engine
