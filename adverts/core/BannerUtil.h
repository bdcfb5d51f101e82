#pragma once

#include "adverts/core/AdsTypes.h"
#include "core/extensions/AnchorPresets.h"
#include "core/extensions/PivotPresets.h"

namespace Vesk::Adverts
{

/// Banner heights from the screen metrics, and banner positions as layout presets.
class BannerUtil
{
public:
    BannerUtil() = delete;

    /// 50 or 90; normal and smart banners grow on screens whose shorter side exceeds 720 density pixels.
    static float GetBannerHeightInDensityPixels(BannerSize bannerSize);
    /// The height in screen pixels.
    static float GetBannerHeight(BannerSize bannerSize);
    static Core::ExtensionMethods::AnchorPresets ToAnchorPreset(BannerPosition bannerPosition);
    static Core::ExtensionMethods::PivotPresets ToPivotPreset(BannerPosition bannerPosition);
};

} // namespace Vesk::Adverts
