#pragma once

#include <string>
#include <string_view>

#include "platform/object/Object.h"

namespace Engine
{

class Texture2D;

/// Decoding pictures from their file bytes.
namespace ImageConversion
{

/// The largest width or height of a decoded picture.
inline constexpr int MaxImageSide = 8192;

/// A readable texture of the PNG or JPEG picture in `bytes` (rows bottom-up, RGBA32), or null with `error` set for
/// bytes that are no such picture or one larger than MaxImageSide.
Ptr<Texture2D> LoadImage(std::string_view bytes, std::string& error);

} // namespace ImageConversion

} // namespace Engine
