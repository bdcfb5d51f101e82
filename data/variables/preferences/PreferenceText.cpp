/*
 * Splits stored text and raises the errors shared by the variables that keep several values in one
 * text.
 */
#include "data/variables/preferences/PreferenceText.h"

#include "platform/diagnostics/Exceptions.h"

namespace Vesk::DataStructures::Variables::PersistentVariables::PreferenceText
{

// The pieces are views into the caller's text, so that text must outlive them; the loaders keep it
// in a local while they copy the pieces out.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;)
    {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
        {
            // After a trailing separator start equals the text's length, and substr then gives an
            // empty last piece: "a;" gives a and "".
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

void RequireNoSeparator(std::string_view text, std::string_view separators, std::string_view what,
                        std::string_view logHeader)
{
    const std::size_t found = text.find_first_of(separators);
    if (found == std::string_view::npos)
        return;
    // The message names the first separator found: "a=b,c" reports '='.
    throw Engine::ArgumentException(std::string(logHeader) + "Cannot save the " + std::string(what) + " '" +
                                    std::string(text) + "': it holds '" + text[found] +
                                    "', which separates the stored " + std::string(what) + "s");
}

void ThrowUnreadable(std::string_view text, std::string_view what, std::string_view reason)
{
    throw Engine::FormatException("The stored " + std::string(what) + " '" + std::string(text) + "' " +
                                  std::string(reason) + ".");
}

} // namespace Vesk::DataStructures::Variables::PersistentVariables::PreferenceText
