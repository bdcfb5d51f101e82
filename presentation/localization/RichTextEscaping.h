#pragma once

#include <string>
#include <string_view>

namespace Vesk::Localization
{

/// Keeps player-supplied or remote text literal inside rich text: every "<" is shown as itself and opens no tag.
namespace RichTextEscaping
{

/// The text with each "<" enclosed in a no-parse tag.
std::string EscapeTags(std::string_view text);

} // namespace RichTextEscaping

} // namespace Vesk::Localization
