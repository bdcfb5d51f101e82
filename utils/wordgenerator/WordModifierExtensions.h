#pragma once

#include <string>
#include <string_view>

#include "utils/wordgenerator/WordModifier.h"

namespace Vesk::Utils::WordGenerating::WordModifierExtensions
{

/// The text in the modifier's case (invariant); `Default` and unknown modifiers leave it as it is.
std::string ApplyModifier(WordModifier modifier, std::string_view text);
/// The text with its first character in upper case (invariant) and the rest unchanged.
std::string ToFirstUpper(std::string_view text);
/// The text with its first character in lower case (invariant) and the rest unchanged.
std::string ToFirstLower(std::string_view text);

} // namespace Vesk::Utils::WordGenerating::WordModifierExtensions
