/*
 * Polls the screen every frame and turns changes into Refresh calls.
 */
#include "view/camerautils/AResponsiveBehaviour.h"

namespace Vesk::CameraUtils
{

void AResponsiveBehaviour::OnEnable()
{
    // Called only to record the current screen, so the first Update does not refresh again.
    _layout.Changed();
    Refresh();
}

void AResponsiveBehaviour::Update()
{
    if (_layout.Changed())
        Refresh();
}

} // namespace Vesk::CameraUtils
