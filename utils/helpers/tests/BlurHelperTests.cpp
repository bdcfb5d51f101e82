/*
 * Compares the blur functions with a slow, direct box filter and checks their edge cases and
 * texture ownership. Pictures are built from red values alone, blurred, and read back as plain
 * lists of reds. Single passes are checked against the direct filter first; the test of repeated
 * blurring then uses those passes to build its expected picture. Tests that wait for a texture's
 * destruction run on the engine fixture, which can step a frame.
 */
#include "utils/helpers/BlurHelper.h"

#include <algorithm>
#include <climits>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/EngineFixture.h"

namespace Vesk::Utils::Helpers
{
namespace
{

using Engine::Color;
using Engine::MakeObject;
using Engine::Ptr;
using Engine::Texture2D;

// A texture whose red channel holds `reds` row by row from the bottom (green and blue 0, alpha 0.5).
Ptr<Texture2D> Reds(int32_t width, int32_t height, const std::vector<float>& reds)
{
    // A float format keeps values such as 0.25 unrounded. The mipmaps asked for here let a later
    // test show that a new texture does not take them over.
    auto texture = MakeObject<Texture2D>(width, height, Engine::TextureFormat::RGBAFloat, true);
    std::vector<Color> pixels;
    for (float red : reds)
        pixels.emplace_back(red, 0.0f, 0.0f, 0.5f);
    texture->SetPixels(pixels);
    return texture;
}

// Reads the reds in GetPixels order, the same order in which Reds fills them.
std::vector<float> RedsOf(const Ptr<Texture2D>& texture)
{
    std::vector<float> reds;
    for (const Color& pixel : texture->GetPixels())
        reds.push_back(pixel.r);
    return reds;
}

// The box filter written out directly: the mean of the clamped window around each position.
std::vector<float> ReferenceBlur(const std::vector<float>& line, int32_t radius)
{
    const int32_t n = static_cast<int32_t>(line.size());
    std::vector<float> result;
    for (int32_t position = 0; position < n; ++position)
    {
        // Summed in double, so the reference adds little rounding of its own.
        double sum = 0.0;
        for (int32_t offset = -radius; offset <= radius; ++offset)
            sum += line[static_cast<size_t>(std::clamp(position + offset, 0, n - 1))];
        result.push_back(static_cast<float>(sum / (2 * radius + 1)));
    }
    return result;
}

void ExpectNear(const std::vector<float>& expected, const std::vector<float>& actual, const char* name)
{
    // Ends the helper on different sizes, before the loop could index past the shorter list.
    ASSERT_EQ(expected.size(), actual.size()) << name;
    // The blur's running float sums round differently from the direct sum, hence the tolerance.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(expected[i], actual[i], 1e-5f) << name << " at " << i;
}

TEST(BlurHelper, APassIsTheMeanOfTheClampedWindowAlongOneAxis)
{
    const std::vector<float> line{1.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.25f, 1.0f};
    // On seven pixels, radius 3 just covers the line from its middle, and 10 reaches past both
    // ends from any position.
    for (int32_t radius : {0, 1, 2, 3, 10})
    {
        auto row = Reds(7, 1, line);
        auto destination = MakeObject<Texture2D>(7, 1);
        BlurHelper::OneDimensialBlur(row, destination, radius, true);
        ExpectNear(ReferenceBlur(line, radius), RedsOf(destination), "row");

        auto column = Reds(1, 7, line);
        // Source and destination are the same texture here, which works because the pass reads
        // from its own copy.
        BlurHelper::OneDimensialBlur(column, column, radius, false);
        ExpectNear(ReferenceBlur(line, radius), RedsOf(column), "column in place");
    }
}

TEST(BlurHelper, APassWritesOpaqueColoursAndAppliesThem)
{
    auto source = Reds(2, 2, {0.2f, 0.4f, 0.6f, 0.8f});
    auto destination = MakeObject<Texture2D>(3, 2);
    // The destination is one column wider than the source; this clear blue pixel lies in that
    // extra column.
    destination->SetPixel(2, 1, Color(0, 0, 1, 0));
    BlurHelper::OneDimensialBlur(source, destination, 0, true);
    EXPECT_EQ(destination->applyCount(), 1);
    // Radius 0 keeps the colour, here the fourth red at index 1 x 2 + 1 = 3, but the alpha of 0.5
    // becomes 1.
    EXPECT_EQ(destination->GetPixel(1, 1), Color(0.8f, 0, 0, 1));
    // Pixels beyond the source's size keep their colour.
    EXPECT_EQ(destination->GetPixel(2, 1), Color(0, 0, 1, 0));
}

TEST(BlurHelper, OddRadiiAndSizesGiveDefinedResults)
{
    const std::vector<float> line{1.0f, 0.0f, 0.0f};
    auto negative = Reds(3, 1, line);
    // Counts as radius 0, so the line comes back unchanged.
    BlurHelper::OneDimensialBlur(negative, negative, -4, true);
    ExpectNear(line, RedsOf(negative), "negative radius");

    // The widest window weighs both edges almost alike and is not walked sample by sample.
    auto widest = Reds(3, 1, line);
    BlurHelper::OneDimensialBlur(widest, widest, INT_MAX, true);
    // Each edge pixel weighs about 2147483647 of 4294967295, nearly one half, so reds of 1 on the
    // left and 0 on the right give about 0.5 everywhere.
    for (float red : RedsOf(widest))
        EXPECT_NEAR(red, 0.5f, 1e-3f);

    // No pixels at all, with either side or both at zero: both passes must end without reading a
    // sample.
    for (auto size : {std::pair{0, 0}, std::pair{0, 4}, std::pair{4, 0}})
    {
        auto empty = MakeObject<Texture2D>(size.first, size.second);
        EXPECT_NO_THROW(BlurHelper::Blur(empty, 2, 2, false));
    }
    EXPECT_THROW(BlurHelper::Blur(nullptr, 1, 1, false), Engine::ArgumentNullException);
    EXPECT_THROW(BlurHelper::OneDimensialBlur(Reds(1, 1, {0}), nullptr, 1, true), Engine::ArgumentNullException);
}

using BlurHelperTest = Engine::EngineFixture;

TEST_F(BlurHelperTest, ANewTextureFormKeepsOrDestroysTheSourceAsAsked)
{
    auto source = Reds(3, 1, {1.0f, 0.0f, 0.0f});
    Ptr<Texture2D> kept = BlurHelper::OneDimensialBlur(source, 1, true, false);
    EXPECT_EQ(kept->width(), 3);
    EXPECT_EQ(kept->format(), Engine::TextureFormat::RGBAFloat);
    EXPECT_FALSE(kept->mipChain());
    ExpectNear(ReferenceBlur({1.0f, 0.0f, 0.0f}, 1), RedsOf(kept), "new texture");
    // The blur went into the new texture, so the source still has its first values.
    EXPECT_EQ(RedsOf(source), (std::vector<float>{1.0f, 0.0f, 0.0f}));

    BlurHelper::OneDimensialBlur(source, 1, true, true);
    // Destruction is looked for after a frame step, not straight after the call.
    Step();
    EXPECT_FALSE(Engine::IsAlive(source));
}

TEST_F(BlurHelperTest, BlurringRunsBothPassesPerIterationIntoTheSourceOrANewTexture)
{
    // One lit pixel in each of two opposite corners, so both axes and both kinds of edge take
    // part.
    const std::vector<float> grid{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    auto expected = Reds(4, 4, grid);
    for (int pass = 0; pass < 2; ++pass)
    {
        BlurHelper::OneDimensialBlur(expected, expected, 1, true);
        BlurHelper::OneDimensialBlur(expected, expected, 1, false);
    }

    auto inPlace = Reds(4, 4, grid);
    // Without disposal the very same texture comes back, not a copy.
    EXPECT_EQ(BlurHelper::Blur(inPlace, 1, 2, false), inPlace);
    ExpectNear(RedsOf(expected), RedsOf(inPlace), "in place");

    auto handedOver = Reds(4, 4, grid);
    Ptr<Texture2D> result = BlurHelper::Blur(handedOver, 1, 2, true);
    EXPECT_NE(result, handedOver);
    ExpectNear(RedsOf(expected), RedsOf(result), "handed over");
    Step();
    EXPECT_FALSE(Engine::IsAlive(handedOver));
    EXPECT_TRUE(Engine::IsAlive(result));

    auto untouched = Reds(4, 4, grid);
    // Zero iterations run no pass, so the radius of 3 has no effect.
    BlurHelper::Blur(untouched, 3, 0, false);
    EXPECT_EQ(RedsOf(untouched), grid);
}

} // namespace
} // namespace Vesk::Utils::Helpers
