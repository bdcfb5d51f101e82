#pragma once

// The text pieces the preference-store list and dictionary variables write: items joined by a separator, with no
// escaping, so an item that holds a separator is refused instead of being split apart when read back.

#include <string>
#include <string_view>
#include <vector>

namespace Vesk::DataStructures::Variables::PersistentVariables::PreferenceText
{

/// The pieces between the separators, empty pieces kept ("a;;b" gives a, "", b; "" gives one empty piece).
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Throws ArgumentException "<logHeader>Cannot save the <what> '<text>': it holds '<c>', which separates the stored
/// <what>s" when the text holds any of the separators.
void RequireNoSeparator(std::string_view text, std::string_view separators, std::string_view what,
                        std::string_view logHeader);

/// Throws FormatException "The stored <what> '<text>' <reason>.", for pieces that do not parse.
[[noreturn]] void ThrowUnreadable(std::string_view text, std::string_view what, std::string_view reason);

} // namespace Vesk::DataStructures::Variables::PersistentVariables::PreferenceText
