/*
 * Turns the file bytes of a PNG or JPEG into a texture, letting each check run before the costlier
 * step after it: byte count, signature, header size, then the full decode. A failed check fills
 * `error` and returns null, so no texture exists until the pixels are decoded.
 */
#include "platform/render/ImageConversion.h"

#include <stb_image.h>

#include <limits>
#include <memory>
#include <vector>

#include "platform/math/Color32.h"
#include "platform/render/Texture2D.h"

namespace Engine::ImageConversion
{

Ptr<Texture2D> LoadImage(std::string_view bytes, std::string& error)
{
    error.clear();
    // The decoder takes its length as an int, so a longer input must be refused before the cast
    // below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    {
        error = "the picture is empty or too large";
        return nullptr;
    }
    // stb_image can read other formats too; matching the leading bytes keeps input to these two.
    if (!bytes.starts_with("\x89PNG\r\n\x1a\n") && !bytes.starts_with("\xff\xd8\xff"))
    {
        error = "the body is neither a PNG nor a JPEG picture";
        return nullptr;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // The size first, so a forged header cannot make the decoder allocate a huge picture.
    if (stbi_info_from_memory(data, length, &width, &height, &channels) == 0)
    {
        error = std::string("the body is not a picture: ") + stbi_failure_reason();
        return nullptr;
    }
    if (width <= 0 || height <= 0 || width > MaxImageSide || height > MaxImageSide)
    {
        error = "the picture is larger than " + std::to_string(MaxImageSide) + " pixels a side";
        return nullptr;
    }
    // The final 4 asks for RGBA whatever the file stores, so the copy below can step four bytes
    // per pixel. The unique_ptr frees the decoder's buffer on every return.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load_from_memory(data, length, &width, &height, &channels, 4),
                                                     &stbi_image_free);
    if (pixels == nullptr)
    {
        error = std::string("the picture cannot be decoded: ") + stbi_failure_reason();
        return nullptr;
    }
    std::vector<Color32> colors(static_cast<size_t>(width) * static_cast<size_t>(height));
    // The decoder gives the top row first; textures hold the bottom row first.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // With a height of 3, y = 0 reads decoded row 2 and y = 2 reads row 0.
            const stbi_uc* source = pixels.get() + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
            colors[static_cast<size_t>(y) * width + x] = Color32(source[0], source[1], source[2], source[3]);
        }
    auto texture = MakeObject<Texture2D>(width, height);
    texture->SetPixels32(colors);
    texture->Apply();
    return texture;
}

} // namespace Engine::ImageConversion
