/*
 * Assigns an image's sprite and ties the enabled state to it, so clearing the sprite also switches
 * the image off.
 */
#include "utils/extensions/ImageExtensionMethods.h"

#include "platform/diagnostics/Exceptions.h"
#include "platform/ui/Image.h"

namespace Vesk::ExtensionMethods::ImageExtensionMethods
{

void SetSprite(const Engine::Ptr<Engine::Image>& image, const Engine::Ptr<Engine::Sprite>& sprite)
{
    // Only a null image throws; a null sprite is valid input.
    if (!image)
        throw Engine::NullReferenceException();
    image->SetEnabled(sprite != nullptr);
    image->SetSprite(sprite);
}

} // namespace Vesk::ExtensionMethods::ImageExtensionMethods
