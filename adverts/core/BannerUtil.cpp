/*
 * Works out how tall a banner is on the current screen and which layout preset matches its
 * position. Heights are chosen in density pixels and then scaled to screen pixels. The screen is
 * read anew on each call, so a result kept by a caller can go stale when the resolution changes.
 */
#include "adverts/core/BannerUtil.h"

#include <algorithm>

#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Screen.h"

namespace Vesk::Adverts
{

namespace
{
constexpr const char* kBannerOutOfRange = "The value is out of the range of valid values.";

// Screen pixels per density pixel, with 160 dpi as the unit: a 320 dpi screen gives 2.
float BannerDensityScale() { return Engine::Screen::dpi() / 160.0f; }

/// The preset value shared by the anchor and pivot presets of a position.
int BannerPresetValue(BannerPosition bannerPosition)
{
    // The numbers run row by row through a three by three grid: 0 to 2 along the top, 4 in the
    // centre, 6 to 8 along the bottom. Both preset enums must keep this numbering, since the
    // result is cast to them unchecked.
    switch (bannerPosition)
    {
    // None and All name no single spot, so they share the bottom centre.
    case BannerPosition::None:
    case BannerPosition::All:
    case BannerPosition::Bottom:
        return 7;
    case BannerPosition::Top:
        return 1;
    case BannerPosition::TopLeft:
        return 0;
    case BannerPosition::TopRight:
        return 2;
    case BannerPosition::BottomLeft:
        return 6;
    case BannerPosition::BottomRight:
        return 8;
    case BannerPosition::Center:
        return 4;
    }
    // Reached only by a number cast to the enum that matches none of its values.
    throw Engine::ArgumentOutOfRangeException(kBannerOutOfRange, "bannerPosition");
}
} // namespace

float BannerUtil::GetBannerHeightInDensityPixels(BannerSize bannerSize)
{
    switch (bannerSize)
    {
    case BannerSize::Undefined:
    case BannerSize::Small:
        return 50.0f;
    case BannerSize::Large:
        return 90.0f;
    case BannerSize::Normal:
    case BannerSize::Smart:
    {
        // The shorter side makes the result the same in portrait and landscape. At 320 dpi, 1080
        // pixels are 540 density pixels and give 50; 1600 pixels are 800 and give 90. Exactly 720
        // still gives 50.
        const float shorter = static_cast<float>(std::min(Engine::Screen::width(), Engine::Screen::height()));
        return shorter / BannerDensityScale() <= 720.0f ? 50.0f : 90.0f;
    }
    }
    throw Engine::ArgumentOutOfRangeException(kBannerOutOfRange, "bannerSize");
}

float BannerUtil::GetBannerHeight(BannerSize bannerSize)
{
    return GetBannerHeightInDensityPixels(bannerSize) * BannerDensityScale();
}

Core::ExtensionMethods::AnchorPresets BannerUtil::ToAnchorPreset(BannerPosition bannerPosition)
{
    return static_cast<Core::ExtensionMethods::AnchorPresets>(BannerPresetValue(bannerPosition));
}

Core::ExtensionMethods::PivotPresets BannerUtil::ToPivotPreset(BannerPosition bannerPosition)
{
    return static_cast<Core::ExtensionMethods::PivotPresets>(BannerPresetValue(bannerPosition));
}

} // namespace Vesk::Adverts
