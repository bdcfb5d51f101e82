#pragma once

#include <string_view>

namespace Vesk::Utils::Helpers
{

/// Reads configuration texts as booleans, ignoring case: true for 1, true, t, yes, y, on; false for 0, false, f,
/// no, n, off and the empty text.
namespace BooleanHelper
{

/// The boolean the text stands for; any other text throws FormatException
/// "ConfigValue '<str>' is not a boolean value".
bool ToBoolean(std::string_view str);

/// result = true for a true word (answers true); else result = false and answers whether it was a false word.
bool TryParseBoolean(std::string_view str, bool& result);

} // namespace BooleanHelper

} // namespace Vesk::Utils::Helpers
