/*
 * Joins strings into one text to save them and splits that text to load them, checking items
 * before anything is written.
 */
#include "data/variables/preferences/PlayerPrefsStringListVariable.h"

#include "data/variables/preferences/PreferenceText.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

void PlayerPrefsStringListVariable::SaveValue()
{
    const List list = Value();
    std::string text;
    // No list and an empty list both leave the text empty, so both read back as none.
    if (list)
    {
        for (std::size_t index = 0; index < list->size(); ++index)
        {
            PreferenceText::RequireNoSeparator((*list)[index], std::string_view(&SEPARATOR, 1), "item", LogHeader());
            if (index > 0)
                text += SEPARATOR;
            text += (*list)[index];
        }
    }
    WriteEntry(text);
}

PlayerPrefsStringListVariable::List PlayerPrefsStringListVariable::LoadValue()
{
    const std::string text = Preferences()->GetString(SaveID());
    // Split would give one empty item here. A list holding just one empty string is also written
    // as "" and reads back as none.
    if (text.empty())
        return nullptr;
    auto list = std::make_shared<std::vector<std::string>>();
    for (std::string_view piece : PreferenceText::Split(text, SEPARATOR))
        list->emplace_back(piece);
    return list;
}

} // namespace Vesk::DataStructures::Variables::PersistentVariables
