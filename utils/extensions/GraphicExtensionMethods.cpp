/*
 * Changes a graphic's transparency by reading its colour, swapping the alpha and writing the whole
 * colour back.
 */
#include "utils/extensions/GraphicExtensionMethods.h"

#include "core/extensions/ColorExtensionMethods.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/ui/Graphic.h"

namespace Vesk::ExtensionMethods::GraphicExtensionMethods
{

void SetAlpha(const Engine::Ptr<Engine::Graphic>& graphic, float alpha)
{
    // Both the read and the write go through this pointer, so null throws first.
    if (!graphic)
        throw Engine::NullReferenceException();
    graphic->SetColor(Core::ExtensionMethods::ColorExtensionMethods::WithA(graphic->color(), alpha));
}

} // namespace Vesk::ExtensionMethods::GraphicExtensionMethods
