/*
 * Formats engine colours as tag text: each byte takes two zero-padded digits, so opaque red gives
 * "#FF0000FF".
 */
#include "core/text/HT.h"

#include <fmt/format.h>

#include "platform/math/Color32.h"

namespace Vesk::Core::Debugging::HtmlBuilder
{

std::string HT::ToHex(Engine::Color color)
{
    const Engine::Color32 bytes(color);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b, bytes.a);
}

} // namespace Vesk::Core::Debugging::HtmlBuilder
