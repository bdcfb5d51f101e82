#pragma once

#include "platform/object/Object.h"

namespace Engine
{
class Image;
class Sprite;
} // namespace Engine

namespace Vesk::ExtensionMethods::ImageExtensionMethods
{

/// Shows the image exactly when there is a sprite, then assigns it.
void SetSprite(const Engine::Ptr<Engine::Image>& image, const Engine::Ptr<Engine::Sprite>& sprite);

} // namespace Vesk::ExtensionMethods::ImageExtensionMethods
