#pragma once

#include "platform/object/Object.h"

namespace Engine
{
class Graphic;
}

namespace Vesk::ExtensionMethods::GraphicExtensionMethods
{

/// Replaces only the alpha of the graphic's colour.
void SetAlpha(const Engine::Ptr<Engine::Graphic>& graphic, float alpha);

} // namespace Vesk::ExtensionMethods::GraphicExtensionMethods
