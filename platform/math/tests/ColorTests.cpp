/*
 * Checks the float colour and its byte counterpart: constants, blending, gamma, HSV and the
 * conversions between the two types. NearColor absorbs float rounding where a result is computed
 * through several steps, while the other checks compare directly. The conversion tests also fix a
 * difference that is easy to lose: turning floats into bytes rounds, but blending bytes truncates.
 */
#include "platform/math/Color.h"
#include "platform/math/Color32.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::Color;
using Engine::Color32;

namespace
{

::testing::AssertionResult NearColor(Color actual, Color expected, float tolerance = 1e-5f)
{
    // A NaN channel makes its comparison false, so it is reported as a failure rather than
    // slipping through.
    if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
        std::fabs(actual.b - expected.b) <= tolerance && std::fabs(actual.a - expected.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " vs " << expected.ToString();
}

TEST(ColorTest, Constants)
{
    EXPECT_TRUE(Color::white().Equals({1, 1, 1, 1}));
    EXPECT_TRUE(Color::black().Equals({0, 0, 0, 1}));
    EXPECT_TRUE(Color::clear().Equals({0, 0, 0, 0}));
    EXPECT_TRUE(Color::magenta().Equals({1, 0, 1, 1}));
    EXPECT_TRUE(Color::grey().Equals(Color::gray()));
    // This yellow is not (1, 1, 0): its green is 235/255 and its blue 4/255.
    EXPECT_TRUE(NearColor(Color::yellow(), {1, 0.92156863f, 0.015686275f, 1}));
    // Leaving alpha out gives an opaque colour, whereas the default colour is fully transparent.
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
    EXPECT_EQ(Color().a, 0.0f);
}

TEST(ColorTest, LerpGrayscaleAndOperators)
{
    EXPECT_TRUE(NearColor(Color::Lerp(Color::black(), Color::white(), 0.25f), {0.25f, 0.25f, 0.25f, 1}));
    // t = 3 is limited to 1, so the result stops at white.
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 3).Equals(Color::white()));
    // Without the limit red and alpha both run on to 0 + (1 - 0) * 2 = 2.
    EXPECT_TRUE(NearColor(Color::LerpUnclamped(Color::clear(), Color::red(), 2), {2, 0, 0, 2}));
    EXPECT_FLOAT_EQ(Color::white().grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color::red().grayscale(), 0.299f);
    EXPECT_TRUE((Color(1, 0.5f, 0.2f, 1) * Color(0.5f, 0.5f, 0.5f, 0.5f)).Equals({0.5f, 0.25f, 0.1f, 0.5f}));
    EXPECT_TRUE((Color::white() * 0.5f).Equals({0.5f, 0.5f, 0.5f, 0.5f}));
    // The operator tolerates a difference of about 1e-6 in alpha.
    EXPECT_TRUE(Color(1, 1, 1, 1) == Color(1, 1, 1, 1.000001f));
    EXPECT_EQ(Color(1, 0.5f, 0, 1).maxColorComponent(), 1.0f);
    // Index 4 is the first one past alpha; the cast only silences the unused result.
    EXPECT_THROW((void)Color()[4], Engine::IndexOutOfRangeException);
}

TEST(ColorTest, GammaAndLinearKeepAlpha)
{
    Color gammaColor(0.5f, 1.0f, 0.0f, 0.3f);
    Color linearColor = gammaColor.linear();
    // The sRGB curve gives ((0.5 + 0.055) / 1.055)^2.4 = 0.214041, while 0 and 1 map to
    // themselves.
    EXPECT_NEAR(linearColor.r, 0.214041f, 1e-5f);
    EXPECT_EQ(linearColor.g, 1.0f);
    EXPECT_EQ(linearColor.b, 0.0f);
    EXPECT_EQ(linearColor.a, 0.3f);
    EXPECT_TRUE(NearColor(linearColor.gamma(), gammaColor));
}

TEST(ColorTest, RgbToHsvAndBack)
{
    struct Case
    {
        Color rgb;
        float h;
        float s;
        float v;
    };
    // For (0.2, 0.4, 0.6) blue is largest and the spread is 0.4, so h = (4 + (0.2 - 0.4) / 0.4) /
    // 6 = 7/12, s = 0.4 / 0.6 = 2/3 and v = 0.6. Greys have no hue, and 0 is expected for them.
    const std::vector<Case> cases = {
        {Color::red(), 0, 1, 1},
        {Color::green(), 1.0f / 3.0f, 1, 1},
        {Color::blue(), 2.0f / 3.0f, 1, 1},
        {Color(1, 1, 0), 1.0f / 6.0f, 1, 1},
        {Color::magenta(), 5.0f / 6.0f, 1, 1},
        {Color(0.2f, 0.4f, 0.6f), 7.0f / 12.0f, 2.0f / 3.0f, 0.6f},
        {Color(0.5f, 0.5f, 0.5f), 0, 0, 0.5f},
        {Color::black(), 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        // No case expects -1, so an output that was never written fails its check.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb.ToString();
        EXPECT_NEAR(s, c.s, 1e-5f) << c.rgb.ToString();
        EXPECT_NEAR(v, c.v, 1e-5f) << c.rgb.ToString();
        EXPECT_TRUE(NearColor(Color::HSVToRGB(h, s, v), c.rgb));
    }
}

TEST(ColorTest, HsvToRgbWrapsHueAndClampsWithoutHdr)
{
    EXPECT_TRUE(NearColor(Color::HSVToRGB(1.0f, 1, 1), Color::red()));
    EXPECT_TRUE(NearColor(Color::HSVToRGB(0.5f, 1, 1), Color::cyan()));
    // By default a value above 1 is kept; passing false limits the result to white.
    EXPECT_TRUE(NearColor(Color::HSVToRGB(0, 0, 2), {2, 2, 2, 1}));
    EXPECT_TRUE(NearColor(Color::HSVToRGB(0, 0, 2, false), Color::white()));
    EXPECT_TRUE(NearColor(Color::HSVToRGB(0.25f, 0.5f, 0), Color::black()));
}

TEST(ColorTest, Color32ConversionRoundsAndClamps)
{
    Color32 bytes = Color(0.5f, 1.0f, -0.5f, 2.0f);
    // 0.5 * 255 = 127.5 rounds to the even 128; out-of-range channels clamp.
    EXPECT_EQ(bytes, Color32(128, 255, 0, 255));
    // The products with 255 are 254.745, 0.255 and 0.765, which round to 255, 0 and 1.
    Color32 nearOne = Color(0.999f, 0.001f, 0.003f, 1);
    EXPECT_EQ(nearOne, Color32(255, 0, 1, 255));
    Color back = Color32(255, 0, 51, 255);
    EXPECT_TRUE(NearColor(back, {1, 0, 0.2f, 1}));
    // Every byte survives a round trip through float.
    for (int value = 0; value < 256; ++value)
    {
        // Blue runs through the bytes in reverse, so the two channels hold different values in
        // each pass.
        Color32 original(static_cast<uint8_t>(value), 0, static_cast<uint8_t>(255 - value), 255);
        EXPECT_EQ(Color32(static_cast<Color>(original)), original) << value;
    }
}

TEST(ColorTest, Color32LerpTruncates)
{
    // The midpoint 127.5 is cut to 127 here, whereas the conversion from float rounds it to 128.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 0.5f), Color32(127, 127, 127, 127));
    EXPECT_EQ(Color32::Lerp({0, 10, 0, 0}, {255, 20, 0, 0}, 2.0f), Color32(255, 20, 0, 0));
    EXPECT_EQ(Color32(1, 2, 3, 4).ToString(), "RGBA(1, 2, 3, 4)");
}

} // namespace
