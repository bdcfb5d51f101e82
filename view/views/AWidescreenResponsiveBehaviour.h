#pragma once

#include "view/views/AViewBehaviour.h"

namespace Vesk::View
{

/// A view behaviour that reacts to wide screens: while shown it is told the screen layout's widescreen state when
/// it is shown and whenever that state changes (see CameraUtils::ScreenLayout::IsWidescreen).
class AWidescreenResponsiveBehaviour : public AViewBehaviour
{
public:
    /// The state last told.
    bool IsWidescreen() const { return _isWidescreen; }

protected:
    /// The widescreen state is `isWidescreen` now.
    virtual void OnWidescreenChanged(bool isWidescreen) = 0;

    /// Tells the current state; an override calls the base.
    void OnShow() override;
    /// Looks for a change while shown; an override calls the base.
    void Update() override;

private:
    void Tell(bool force);

    bool _isWidescreen = false;
};

} // namespace Vesk::View
