/*
 * Converts single list items between float and invariant text.
 */
#include "data/variables/preferences/PlayerPrefsFloatListVariable.h"

#include "platform/text/NumberFormat.h"
#include "platform/text/NumberParse.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

std::string PlayerPrefsFloatListVariable::ConvertToString(const float& item) { return Engine::ToInvariantString(item); }

float PlayerPrefsFloatListVariable::ConvertFromString(std::string_view text)
{
    float item = 0.0f;
    // The decimal mark is a point whatever the device's language, so a piece such as "1,5" is
    // refused. The throw ends the load, so no 0 stands in for a bad item.
    if (!Engine::TryParseFloat(text, item))
        PreferenceText::ThrowUnreadable(text, "item", "is not a number");
    return item;
}

} // namespace Vesk::DataStructures::Variables::PersistentVariables
