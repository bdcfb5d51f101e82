/*
 * Spreads hues evenly over a count of items.
 */
#include "utils/inspector/InspectorColors.h"

namespace Vesk::External::InspectorExtensions::InspectorColors
{

Engine::Color GetRainbowColor(int index, int count)
{
    if (count < 1 || index < 0 || index >= count)
        return Red;
    // The hue stays below 1, where it would wrap back to red: three items get 0, 1/3 and 2/3.
    Engine::Color color =
        Engine::Color::HSVToRGB(static_cast<float>(index) / static_cast<float>(count), 0.95f, 1.0f, false);
    color.a = 1.0f;
    return color;
}

} // namespace Vesk::External::InspectorExtensions::InspectorColors
