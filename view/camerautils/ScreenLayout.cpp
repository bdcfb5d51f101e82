/*
 * Detects screen changes by comparing with a stored snapshot, which each look replaces, so one
 * change is reported once per instance.
 */
#include "view/camerautils/ScreenLayout.h"

namespace Vesk::CameraUtils
{

bool ScreenLayout::Changed()
{
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    const Engine::ScreenOrientation orientation = Engine::Screen::orientation();
    // The _seen flag makes the first call answer true whatever the initial field values are.
    const bool changed = !_seen || width != _width || height != _height || orientation != _orientation;
    _seen = true;
    _width = width;
    _height = height;
    _orientation = orientation;
    return changed;
}

bool ScreenLayout::IsWidescreen()
{
    // The screen reports at least one pixel each way.
    return static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height()) >=
           WIDESCREEN_ASPECT_RATIO;
}

} // namespace Vesk::CameraUtils
