#pragma once

#include "view/camerautils/SafeAreaController.h"

namespace Vesk::Adverts
{

/// The safe area without the strip of a normal bottom banner, so that UI does not sit under it; unchanged unless the
/// advert settings reserve space for the banner.
class SafeAreaWithSmartBanner : public Vesk::CameraUtils::SafeAreaController
{
protected:
    /// The base area with its lower edge raised by the banner height in screen pixels.
    Engine::Rect GetSafeArea() const override;
};

} // namespace Vesk::Adverts
