/*
 * Pins down BannerUtil's two jobs: computing a banner's height from screen and size, and mapping
 * banner positions to anchor and pivot presets. Values outside the enums must throw instead of
 * falling back to a default.
 */
#include <gtest/gtest.h>

#include "adverts/core/BannerUtil.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/render/Screen.h"
#include "platform/testing/EngineFixture.h"

namespace Vesk::Adverts::BannerUtilTests
{
namespace
{
using Core::ExtensionMethods::AnchorPresets;
using Core::ExtensionMethods::PivotPresets;

class BannerUtilTest : public Engine::EngineFixture
{
};

TEST_F(BannerUtilTest, HeightsFollowTheShorterScreenSideInDensityPixels)
{
    struct Case
    {
        int width, height;
        BannerSize size;
        float densityPixels, pixels;
    };
    // At 480 dpi a density pixel is 480 / 160 = 3 pixels, so 50 gives 150 and 90 gives 270. The
    // shorter side is 1080 / 3 = 360 or 2400 / 3 = 800 density pixels: Normal grows from 50 to 90
    // between them, while Small stays at 50 on the larger screen and Large has 90 on the smaller.
    const Case cases[] = {
        {1080, 1920, BannerSize::Normal, 50, 150}, {1920, 1080, BannerSize::Smart, 50, 150},
        {2400, 3000, BannerSize::Normal, 90, 270}, {2400, 3000, BannerSize::Small, 50, 150},
        {1080, 1920, BannerSize::Large, 90, 270},  {1080, 1920, BannerSize::Undefined, 50, 150},
    };
    Engine::Screen::SetDpi(480.0f);
    for (const auto& [width, height, size, densityPixels, pixels] : cases)
    {
        // Must precede the calls, which take no screen argument and depend on the current
        // resolution.
        Engine::Screen::SetResolution(width, height);
        EXPECT_EQ(BannerUtil::GetBannerHeightInDensityPixels(size), densityPixels) << width << "x" << height;
        EXPECT_EQ(BannerUtil::GetBannerHeight(size), pixels) << width << "x" << height;
    }
    EXPECT_THROW(BannerUtil::GetBannerHeight(static_cast<BannerSize>(5)), Engine::ArgumentOutOfRangeException);
}

TEST_F(BannerUtilTest, PositionsMapToPresetsOfTheSameNameAndUnknownOnesThrow)
{
    // None and All name no single place; the expected preset is the bottom centre, checked for
    // None as anchor and for All as pivot.
    EXPECT_EQ(BannerUtil::ToAnchorPreset(BannerPosition::None), AnchorPresets::BottonCenter);
    EXPECT_EQ(BannerUtil::ToAnchorPreset(BannerPosition::Top), AnchorPresets::TopCenter);
    EXPECT_EQ(BannerUtil::ToAnchorPreset(BannerPosition::BottomRight), AnchorPresets::BottomRight);
    EXPECT_EQ(BannerUtil::ToPivotPreset(BannerPosition::All), PivotPresets::BottomCenter);
    EXPECT_EQ(BannerUtil::ToPivotPreset(BannerPosition::Center), PivotPresets::MiddleCenter);
    EXPECT_EQ(BannerUtil::ToPivotPreset(BannerPosition::TopLeft), PivotPresets::TopLeft);
    // Caught by hand because EXPECT_THROW checks the type only, and the parameter name matters
    // here too. FAIL is reached only when nothing was thrown.
    try
    {
        BannerUtil::ToAnchorPreset(static_cast<BannerPosition>(9));
        FAIL() << "position 9 is no banner position";
    }
    catch (const Engine::ArgumentOutOfRangeException& error)
    {
        EXPECT_EQ(error.ParamName(), "bannerPosition");
    }
}

} // namespace
} // namespace Vesk::Adverts::BannerUtilTests
