/*
 * Blurs textures with a sliding window: a row or column keeps running colour sums, and moving on
 * by a pixel removes one sample and adds one, so the cost per pixel does not grow with the radius.
 * The void pass does the work on pixel copies and writes them back in one go. The form returning a
 * texture runs it into a new one, and Blur alternates it between the source and a working texture.
 */
#include "utils/helpers/BlurHelper.h"

#include <algorithm>
#include <vector>

#include "platform/diagnostics/Exceptions.h"
#include "platform/math/Color.h"
#include "platform/scene/Lifetime.h"

namespace Vesk::Utils::Helpers::BlurHelper
{

namespace
{

// Hands the texture back or throws with the parameter's name; callers run it before they touch the
// texture's size or pixels.
const Engine::Ptr<Engine::Texture2D>& Required(const Engine::Ptr<Engine::Texture2D>& texture, const char* name)
{
    if (!Engine::IsAlive(texture))
        throw Engine::ArgumentNullException("Value cannot be null.", name);
    return texture;
}

// Running red, green and blue sums of the window.
struct Sums
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;

    // `times` counts a repeated sample in one step, which keeps the part of a window beyond an
    // edge cheap however wide it is.
    void Add(const Engine::Color& color, float times = 1.0f)
    {
        r += color.r * times;
        g += color.g * times;
        b += color.b * times;
    }
    void Subtract(const Engine::Color& color)
    {
        r -= color.r;
        g -= color.g;
        b -= color.b;
    }
};

} // namespace

void OneDimensialBlur(const Engine::Ptr<Engine::Texture2D>& source, const Engine::Ptr<Engine::Texture2D>& destination,
                      int32_t radius, bool horizontal)
{
    Required(source, "source");
    Required(destination, "destination");
    const int64_t width = source->width();
    const int64_t height = source->height();
    const std::vector<Engine::Color> pixels = source->GetPixels();
    std::vector<Engine::Color> result = destination->GetPixels();
    const int64_t destinationWidth = destination->width();
    const int64_t destinationHeight = destination->height();

    // 64-bit positions, so that a huge radius neither overflows nor walks its whole window.
    const int64_t reach = std::max<int32_t>(radius, 0);
    const float windowWidth = static_cast<float>(2 * reach + 1);
    // An empty texture has no lines.
    const int64_t lines = width > 0 && height > 0 ? (horizontal ? height : width) : 0;
    const int64_t length = horizontal ? width : height;
    for (int64_t line = 0; line < lines; ++line)
    {
        const auto at = [&](int64_t position) -> const Engine::Color& {
            // The length is at least 1 here, as an empty texture gets no lines. With length 0 the
            // upper bound would be -1, below the lower one, which std::clamp does not allow.
            const int64_t clamped = std::clamp<int64_t>(position, 0, length - 1);
            const int64_t x = horizontal ? clamped : line;
            const int64_t y = horizontal ? line : clamped;
            return pixels[static_cast<size_t>(y * width + x)];
        };
        const auto write = [&](int64_t position, const Sums& sums) {
            const int64_t x = horizontal ? position : line;
            const int64_t y = horizontal ? line : position;
            // A destination smaller than the source takes just the part that fits; the index uses
            // the destination's own width, which may differ from the source's.
            if (x < destinationWidth && y < destinationHeight)
                result[static_cast<size_t>(y * destinationWidth + x)] =
                    Engine::Color(sums.r / windowWidth, sums.g / windowWidth, sums.b / windowWidth, 1.0f);
        };

        // The window -reach..reach around the first pixel: the samples before the edge all repeat pixel 0, those
        // past the far edge the last pixel.
        Sums sums;
        sums.Add(at(0), static_cast<float>(reach));
        // The last position of the first window that lies on the line. Radius 3 on pixels a, b, c
        // gives inside = 2: a three times, then a + b + c, then c once, which makes the 7 samples
        // of the window.
        const int64_t inside = std::min(reach, length - 1);
        for (int64_t position = 0; position <= inside; ++position)
            sums.Add(at(position));
        sums.Add(at(length - 1), static_cast<float>(reach - inside));
        write(0, sums);
        for (int64_t position = 1; position < length; ++position)
        {
            // Drops the sample that leaves on the left and takes the one that enters on the right.
            // Both positions may lie off the line and are clamped: with radius 3 and length 3,
            // position 1 drops pixel 0 and adds pixel 2.
            sums.Subtract(at(position - reach - 1));
            sums.Add(at(position + reach));
            write(position, sums);
        }
    }
    destination->SetPixels(result);
    destination->Apply();
}

Engine::Ptr<Engine::Texture2D> OneDimensialBlur(const Engine::Ptr<Engine::Texture2D>& source, int32_t radius,
                                                bool horizontal, bool disposeSourceTexture)
{
    Required(source, "source");
    auto blurred = Engine::MakeObject<Engine::Texture2D>(source->width(), source->height(), source->format(), false);
    OneDimensialBlur(source, blurred, radius, horizontal);
    if (disposeSourceTexture)
        Engine::Destroy(source);
    return blurred;
}

Engine::Ptr<Engine::Texture2D> Blur(const Engine::Ptr<Engine::Texture2D>& source, int32_t radius, int32_t iterations,
                                    bool disposeSourceTexture)
{
    Required(source, "source");
    auto working = Engine::MakeObject<Engine::Texture2D>(source->width(), source->height(), source->format(), false);
    for (int32_t iteration = 0; iteration < iterations; ++iteration)
    {
        OneDimensialBlur(source, working, radius, true);
        // The second pass writes back into the source, so the result is there after any number of
        // iterations, and the source's pixels are changed even when it is to be destroyed.
        OneDimensialBlur(working, source, radius, false);
    }
    if (!disposeSourceTexture)
    {
        Engine::Destroy(working);
        return source;
    }
    // The working texture holds just the horizontal half of the last iteration, or nothing from
    // the source after zero iterations, so the result must be copied before the source goes.
    working->SetPixels(source->GetPixels());
    working->Apply();
    Engine::Destroy(source);
    return working;
}

} // namespace Vesk::Utils::Helpers::BlurHelper
