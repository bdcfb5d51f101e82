/*
 * Refuses a bad texture size while the base is being constructed, before a derived class sets up
 * its own members.
 */
#include "platform/render/Texture.h"

#include <string>

#include "platform/diagnostics/Exceptions.h"

namespace Engine
{

namespace
{
// Checks one side but takes both, so the message shows the full size whichever side fails.
int32_t CheckedSide(int32_t side, int32_t width, int32_t height, const char* kind)
{
    if (side < 0 || side > Texture::kMaxSize)
        throw ArgumentException(std::string(kind) + ": a size of " + std::to_string(width) + " x " +
                                std::to_string(height) + " is outside 0 to " + std::to_string(Texture::kMaxSize) +
                                " pixels per side.");
    return side;
}
} // namespace

Texture::Texture(int32_t width, int32_t height, const char* kind)
    : _width(CheckedSide(width, width, height, kind)), _height(CheckedSide(height, width, height, kind))
{
}

Texture::~Texture() = default;

} // namespace Engine
