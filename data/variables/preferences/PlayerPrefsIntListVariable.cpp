/*
 * Converts single list items between 32-bit integer and decimal text.
 */
#include "data/variables/preferences/PlayerPrefsIntListVariable.h"

#include "platform/text/NumberFormat.h"
#include "platform/text/NumberParse.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

std::string PlayerPrefsIntListVariable::ConvertToString(const int32_t& item) { return Engine::ToInvariantString(item); }

int32_t PlayerPrefsIntListVariable::ConvertFromString(std::string_view text)
{
    int32_t item = 0;
    // One bad piece fails the load: "1;x" throws at x, and "1;;2" at the empty middle piece,
    // instead of reading either as 0.
    if (!Engine::TryParseInt(text, item))
        PreferenceText::ThrowUnreadable(text, "item", "is not a 32-bit integer");
    return item;
}

} // namespace Vesk::DataStructures::Variables::PersistentVariables
