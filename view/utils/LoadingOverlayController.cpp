/*
 * Turns a count of show requests into one on/off state, which Apply sends to the overlay when the
 * count moves between 0 and 1 or the overlay is replaced.
 */
#include "view/utils/LoadingOverlayController.h"

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"

namespace Vesk::View::Utils
{

void LoadingOverlayController::ShowLoadingOverlay()
{
    if (++_requestCount == 1)
        Apply();
}

void LoadingOverlayController::HideLoadingOverlay()
{
    if (_requestCount == 0)
    {
        VDEBUG_LOG_WARNING(Vesk::Core::LogHeader::For<LoadingOverlayController>() +
                           "HideLoadingOverlay - the overlay was not requested");
        return;
    }
    if (--_requestCount == 0)
        Apply();
}

void LoadingOverlayController::SetOverlay(const Engine::Ptr<ILoadingOverlay>& overlay)
{
    _overlay = overlay;
    Apply();
}

void LoadingOverlayController::Awake()
{
    // An overlay set before Awake wins over one on the same object.
    if (_overlay.expired())
        _overlay = GetComponent<ILoadingOverlay>();
}

void LoadingOverlayController::Apply()
{
    // Requests are counted even without an overlay.
    if (Engine::Ptr<ILoadingOverlay> overlay = _overlay.lock())
        overlay->SetState(_requestCount > 0);
}

} // namespace Vesk::View::Utils
