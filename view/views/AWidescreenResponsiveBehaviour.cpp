/*
 * Polls the screen layout while shown and calls the subclass hook when the state differs from the
 * one last told.
 */
#include "view/views/AWidescreenResponsiveBehaviour.h"

#include "view/camerautils/ScreenLayout.h"

namespace Vesk::View
{

void AWidescreenResponsiveBehaviour::OnShow()
{
    AViewBehaviour::OnShow();
    // Forced, because changes made while hidden were not polled.
    Tell(true);
}

void AWidescreenResponsiveBehaviour::Update()
{
    // Hidden views do not listen.
    if (IsVisible())
        Tell(false);
}

void AWidescreenResponsiveBehaviour::Tell(bool force)
{
    const bool widescreen = Vesk::CameraUtils::ScreenLayout::IsWidescreen();
    if (!force && widescreen == _isWidescreen)
        return;
    _isWidescreen = widescreen;
    OnWidescreenChanged(widescreen);
}

} // namespace Vesk::View
