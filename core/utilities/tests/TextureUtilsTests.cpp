/*
 * Checks texture copies, render target read-back and sub-texture detection on tiny textures with
 * hand-set pixels. The active render target is global state that a read-back must leave as it was,
 * so the fixture resets it after each test. applyCount() serves as the evidence of whether, and
 * how often, written pixels were applied.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/utilities/TextureUtils.h"
#include "platform/diagnostics/Log.h"

using Engine::Color;
using Engine::MakeObject;
using Engine::Ptr;
using Engine::RenderTexture;
using Engine::Sprite;
using Engine::Texture2D;
using Vesk::Core::Utils::TextureUtils;

namespace
{

// Puts the position into the colour, so swapped or shifted pixels show up: pixel (2, 1) is set to
// (2, 1, 0.5, 1). The RGB24 format differs from the RGBA32 expected of a copy, which tells a
// default format from one taken over.
Ptr<Texture2D> Checkered(int width, int height)
{
    auto texture = MakeObject<Texture2D>(width, height, Engine::TextureFormat::RGB24, false, true);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            texture->SetPixel(x, y, Color(static_cast<float>(x), static_cast<float>(y), 0.5f, 1.0f));
    return texture;
}

class TextureUtilsTest : public ::testing::Test
{
protected:
    // Runs even when an ASSERT leaves the test early, so no target stays active for the next test.
    void TearDown() override { RenderTexture::SetActive(nullptr); }
};

} // namespace

TEST_F(TextureUtilsTest, CopiesTakeTheSizeAndPixelsWithDefaultSettings)
{
    const auto source = Checkered(3, 2);
    const auto copy = TextureUtils::GetCopy(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->width(), 3);
    EXPECT_EQ(copy->height(), 2);
    EXPECT_EQ(copy->format(), Engine::TextureFormat::RGBA32);
    EXPECT_TRUE(copy->mipChain());
    EXPECT_FALSE(copy->isLinear());
    EXPECT_EQ(copy->GetPixels(), source->GetPixels());
    EXPECT_EQ(copy->applyCount(), 1);

    // The same source through the entry point that also accepts render textures: a 2D texture must
    // still have its pixels copied.
    const auto viaBase = TextureUtils::Get2DCopy(source);
    ASSERT_NE(viaBase, nullptr);
    EXPECT_EQ(viaBase->GetPixels(), source->GetPixels());
    EXPECT_EQ(viaBase->applyCount(), 1);
}

TEST_F(TextureUtilsTest, CopyOfANonTwoDimensionalTextureReadsNoPixels)
{
    auto target = MakeObject<RenderTexture>(2, 2);
    target->SetPixel(0, 0, Color(1, 0, 0, 1));
    const auto copy = TextureUtils::Get2DCopy(target);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->width(), 2);
    // The red pixel of the source must not arrive. Only the size is taken over, and since no
    // pixels are written nothing is applied.
    EXPECT_EQ(copy->GetPixel(0, 0), Color(0, 0, 0, 0));
    EXPECT_EQ(copy->applyCount(), 0);
}

TEST_F(TextureUtilsTest, MissingTexturesGiveNullOrDoNothing)
{
    EXPECT_EQ(TextureUtils::GetCopy(nullptr), nullptr);
    EXPECT_EQ(TextureUtils::Get2DCopy(nullptr), nullptr);
    EXPECT_EQ(TextureUtils::ToTexture2D(nullptr, Engine::TextureFormat::RGBA32, false, false), nullptr);
    // The pointer still holds its object here, so this goes beyond the nullptr case: a texture
    // marked as destroyed must count as missing.
    auto destroyed = Checkered(1, 1);
    destroyed->MarkDestroyed();
    EXPECT_EQ(TextureUtils::GetCopy(destroyed), nullptr);

    // This overload returns nothing, so the count of 0 shows that a missing source left output
    // alone. For the missing output, coming back without a crash is the whole check.
    auto output = MakeObject<Texture2D>(1, 1);
    TextureUtils::ToTexture2D(nullptr, output);
    TextureUtils::ToTexture2D(MakeObject<RenderTexture>(1, 1), nullptr);
    EXPECT_EQ(output->applyCount(), 0);
    EXPECT_FALSE(TextureUtils::IsSubTexture(nullptr));
}

TEST_F(TextureUtilsTest, ReadBackFillsTheTextureAndRestoresTheActiveTarget)
{
    // A real target is active beforehand, so code that merely reset the active target to null
    // would fail the later comparison.
    auto previous = MakeObject<RenderTexture>(1, 1);
    RenderTexture::SetActive(previous);
    auto target = MakeObject<RenderTexture>(2, 2);
    target->SetWrapMode(Engine::TextureWrapMode::Clamp);
    target->SetFilterMode(Engine::FilterMode::Point);
    // Two different colours at mirrored positions reveal swapped axes.
    target->SetPixel(1, 0, Color(0, 1, 0, 1));
    target->SetPixel(0, 1, Color(0, 0, 1, 1));

    const auto texture = TextureUtils::ToTexture2D(target, Engine::TextureFormat::RGBAFloat, false, true);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->format(), Engine::TextureFormat::RGBAFloat);
    EXPECT_FALSE(texture->mipChain());
    EXPECT_TRUE(texture->isLinear());
    EXPECT_EQ(texture->wrapMode(), Engine::TextureWrapMode::Clamp);
    EXPECT_EQ(texture->filterMode(), Engine::FilterMode::Point);
    EXPECT_EQ(texture->GetPixel(1, 0), Color(0, 1, 0, 1));
    EXPECT_EQ(texture->GetPixel(0, 1), Color(0, 0, 1, 1));
    EXPECT_EQ(texture->applyCount(), 1);
    EXPECT_EQ(RenderTexture::active(), previous);

    // A smaller output takes the part that fits.
    auto small = MakeObject<Texture2D>(1, 2);
    TextureUtils::ToTexture2D(target, small);
    // small is one pixel wide and two high, so column 0 fits in full and the green pixel at (1, 0)
    // is left out.
    EXPECT_EQ(small->GetPixel(0, 1), Color(0, 0, 1, 1));
    EXPECT_EQ(RenderTexture::active(), previous);
}

TEST_F(TextureUtilsTest, SubTextureWhenPackedOrShowingPartOfTheTexture)
{
    const auto texture = Checkered(4, 2);
    struct Case
    {
        Engine::Rect rect;
        bool packed;
        bool expected;
    };
    // The texture is 4 x 2. Less width, less height or packing is each enough on its own; only the
    // unpacked full rect gives false.
    const Case cases[] = {
        {Engine::Rect(0, 0, 4, 2), false, false},
        {Engine::Rect(0, 0, 2, 2), false, true},
        {Engine::Rect(0, 0, 4, 1), false, true},
        {Engine::Rect(0, 0, 4, 2), true, true},
    };
    for (const Case& item : cases)
        EXPECT_EQ(TextureUtils::IsSubTexture(MakeObject<Sprite>(texture, item.rect, item.packed)), item.expected);
    // The missing texture outweighs the packed flag, which alone would give true.
    EXPECT_FALSE(TextureUtils::IsSubTexture(MakeObject<Sprite>(nullptr, Engine::Rect(0, 0, 1, 1), true)));
}
