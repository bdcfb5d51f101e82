#pragma once

// Box blurs of readable textures, one axis at a time.

#include <cstdint>

#include "platform/render/Texture2D.h"
#include "platform/object/Object.h"

namespace Vesk::Utils::Helpers::BlurHelper
{

/// A box filter of width 2 x radius + 1 along the rows (`horizontal`) or the columns of `source`, written into
/// `destination` with alpha 1 and applied. Samples beyond the edges repeat the edge pixel; a negative radius counts
/// as 0. The source is read before anything is written, so it may be the destination; destination pixels outside
/// the source's size keep their colours. ArgumentNullException for a missing texture.
void OneDimensialBlur(const Engine::Ptr<Engine::Texture2D>& source, const Engine::Ptr<Engine::Texture2D>& destination,
                      int32_t radius, bool horizontal);
/// The same pass into a new texture of the source's size and format without mipmaps; destroys the source when
/// asked.
Engine::Ptr<Engine::Texture2D> OneDimensialBlur(const Engine::Ptr<Engine::Texture2D>& source, int32_t radius,
                                                bool horizontal, bool disposeSourceTexture);
/// `iterations` times a horizontal then a vertical pass, between the source and one working texture; the result
/// lands in the source. Returns the source, or with `disposeSourceTexture` a new texture holding the result while
/// the source is destroyed.
Engine::Ptr<Engine::Texture2D> Blur(const Engine::Ptr<Engine::Texture2D>& source, int32_t radius, int32_t iterations,
                                    bool disposeSourceTexture);

} // namespace Vesk::Utils::Helpers::BlurHelper
