#pragma once

#include "core/extensions/AnchorPresets.h"
#include "core/extensions/PivotPresets.h"
#include "platform/math/Color.h"
#include "platform/scene/GameObject.h"

namespace Vesk::Adverts
{

/// Screen covers for the mock adverts.
class MockUtils
{
public:
    MockUtils() = delete;

    /// A new "ScreenBlocker" overlay canvas that survives scene loads, its child "Image" filled with
    /// `backgroundColor` and stretched over the screen; it takes every tap until destroyed.
    static Engine::Ptr<Engine::GameObject> ShowBlockingOverlay(Engine::Color backgroundColor);
    /// The same with the image anchored and pivoted by the presets and `width` by `height` pixels large.
    static Engine::Ptr<Engine::GameObject> ShowBlockingOverlay(Engine::Color backgroundColor,
                                                               Core::ExtensionMethods::AnchorPresets anchorPreset,
                                                               Core::ExtensionMethods::PivotPresets pivotPreset,
                                                               float width, float height);
};

} // namespace Vesk::Adverts
