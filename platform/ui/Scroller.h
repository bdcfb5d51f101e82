#pragma once

#include "platform/signals/Signal.h"
#include "platform/ui/UIBehaviour.h"

namespace Engine
{

/// The snapping scroller of a list of cells: a position counted in cells (cell i at i) over a total number of cells.
/// It is set at once or glides to a position over a time in unscaled time, easing out so that it settles on the
/// cell; every change of the position is reported.
class Scroller final : public UIBehaviour
{
public:
    /// The position, in cells.
    float position() const { return _position; }
    /// Stops a glide and moves to `position` at once (reported when it changed).
    void SetPosition(float position);
    /// Glides to `position` over `duration` seconds (at once for 0 or less).
    void ScrollTo(float position, float duration);
    /// True while it glides.
    bool isScrolling() const { return _scrolling; }
    /// Number of cells.
    int totalCount() const { return _totalCount; }
    /// Sets the number of cells (0 or more).
    void SetTotalCount(int count) { _totalCount = count > 0 ? count : 0; }
    /// Dispatched with the new position after every change.
    Signal<float>& onValueChanged() { return _onValueChanged; }

protected:
    void Update() override;

private:
    void Move(float position);

    float _position = 0.0f;
    int _totalCount = 0;
    bool _scrolling = false;
    float _from = 0.0f;
    float _to = 0.0f;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    Signal<float> _onValueChanged;
};

} // namespace Engine
