/*
 * Decodes small in-memory images through LoadImage and checks both outcomes: a texture with the
 * right pixels, or null together with a filled error string.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/math/Color32.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Texture2D.h"
#include "platform/testing/TestMedia.h"

namespace ImageConversionTests
{

using Engine::Color32;

TEST(ImageConversionTest, APngBecomesATextureWithTheBottomRowFirst)
{
    std::string error;
    const auto texture = Engine::ImageConversion::LoadImage(Engine::Testing::TinyPng(), error);
    ASSERT_NE(texture, nullptr) << error;
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    const std::vector<Color32> pixels = texture->GetPixels32();
    // PNG stores its top row first, while GetPixels32 starts at the bottom. Blue and
    // half-transparent white are therefore the lower row, red and green the upper one.
    const std::vector<Color32> expected{{0, 0, 255, 255}, {255, 255, 255, 128}, {255, 0, 0, 255}, {0, 255, 0, 255}};
    ASSERT_EQ(pixels.size(), expected.size());
    for (size_t i = 0; i < pixels.size(); ++i)
        EXPECT_TRUE(pixels[i] == expected[i]) << "pixel " << i;
}

TEST(ImageConversionTest, BytesThatAreNoPictureGiveAnError)
{
    const std::string png = Engine::Testing::TinyPng();
    // The 20-byte cut ends inside the header chunk. The last case keeps the 8-byte PNG signature
    // and follows it with junk, so checking the signature is not enough.
    const std::string cases[] = {"", "hello", "GIF89a....", png.substr(0, 20), png.substr(0, 8) + std::string(60, 'x')};
    for (const std::string& bytes : cases)
    {
        std::string error;
        EXPECT_EQ(Engine::ImageConversion::LoadImage(bytes, error), nullptr) << bytes.size();
        EXPECT_FALSE(error.empty()) << bytes.size();
    }
}

} // namespace ImageConversionTests
