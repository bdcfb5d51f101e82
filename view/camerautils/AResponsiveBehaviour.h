#pragma once

#include "platform/scene/MonoBehaviour.h"
#include "view/camerautils/ScreenLayout.h"

namespace Vesk::CameraUtils
{

/// A component that refreshes when it is enabled and whenever the screen size or orientation changes.
class AResponsiveBehaviour : public Engine::MonoBehaviour
{
protected:
    /// Recomputes what depends on the screen.
    virtual void Refresh() = 0;

    /// Refreshes for the screen as it is now; an override calls the base.
    void OnEnable() override;
    /// Refreshes when the screen changed since the last look; an override calls the base.
    void Update() override;

private:
    ScreenLayout _layout;
};

} // namespace Vesk::CameraUtils
