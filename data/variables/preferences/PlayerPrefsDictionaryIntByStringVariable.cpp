/*
 * Flattens a string-to-integer dictionary into one text and rebuilds it from that text. Saving
 * builds the whole text before writing it, so a refused key leaves the old entry alone. Loading
 * splits twice, first into entries and then into key and value, and gives up at the first bad
 * entry.
 */
#include "data/variables/preferences/PlayerPrefsDictionaryIntByStringVariable.h"

#include "data/variables/preferences/PreferenceText.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/NumberParse.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

void PlayerPrefsDictionaryIntByStringVariable::SaveValue()
{
    const std::shared_ptr<Dictionary> dictionary = Value();
    if (!dictionary)
        throw Engine::NullReferenceException(LogHeader() + "There is no dictionary to save");
    static constexpr char separators[] = {KEY_SEPARATOR, VALUE_SEPARATOR};
    std::string text;
    bool first = true;
    for (const auto& [key, value] : *dictionary)
    {
        PreferenceText::RequireNoSeparator(key, std::string_view(separators, 2), "key", LogHeader());
        if (!first)
            text += KEY_SEPARATOR;
        first = false;
        text += key;
        text += VALUE_SEPARATOR;
        text += Engine::ToInvariantString(value);
    }
    WriteEntry(text);
}

std::shared_ptr<PlayerPrefsDictionaryIntByStringVariable::Dictionary>
PlayerPrefsDictionaryIntByStringVariable::LoadValue()
{
    const std::string text = Preferences()->GetString(SaveID());
    // Split would turn empty text into one empty entry, which would then fail for having no '='.
    // An empty dictionary is saved as "" and so also reads back as none.
    if (text.empty())
        return nullptr;
    auto dictionary = std::make_shared<Dictionary>();
    for (std::string_view entry : PreferenceText::Split(text, KEY_SEPARATOR))
    {
        const std::vector<std::string_view> parts = PreferenceText::Split(entry, VALUE_SEPARATOR);
        if (parts.size() < 2)
            PreferenceText::ThrowUnreadable(entry, "entry", "has no '='");
        int32_t value = 0;
        if (!Engine::TryParseInt(parts[1], value))
            PreferenceText::ThrowUnreadable(entry, "entry", "has a value that is not a 32-bit integer");
        // emplace refuses a key already present, so "x=1,x=2" fails here instead of keeping 1.
        if (!dictionary->emplace(std::string(parts[0]), value).second)
            PreferenceText::ThrowUnreadable(entry, "entry", "repeats a key");
    }
    return dictionary;
}

} // namespace Vesk::DataStructures::Variables::PersistentVariables
