#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Screen.h"

namespace Vesk::CameraUtils
{

/// The screen's size and orientation as last seen: `Changed` tells when either moved since the previous look.
class ScreenLayout
{
public:
    /// Takes the current screen; true when it differs from the previous one (always on the first call).
    bool Changed();

    /// Whether the current screen counts as wide: width over height at least WIDESCREEN_ASPECT_RATIO.
    static bool IsWidescreen();

    /// The aspect ratio (width over height) from which a screen counts as wide: wider than the 3:5 of a tall phone
    /// held upright, so tablets and landscape screens are wide.
    static constexpr float WIDESCREEN_ASPECT_RATIO = 0.6f;

private:
    int _width = 0;
    int _height = 0;
    Engine::ScreenOrientation _orientation = Engine::ScreenOrientation::Unknown;
    bool _seen = false;
};

} // namespace Vesk::CameraUtils
