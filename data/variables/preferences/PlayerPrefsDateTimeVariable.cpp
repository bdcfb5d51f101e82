/*
 * Writes a date-time to the store as text and parses that text when loading.
 */
#include "data/variables/preferences/PlayerPrefsDateTimeVariable.h"

#include "data/variables/preferences/PreferenceText.h"
#include "platform/time/DateTimeText.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

void PlayerPrefsDateTimeVariable::SaveValue() { WriteEntry(Engine::DateTimeText::ToGeneralString(Value())); }

Engine::DateTime PlayerPrefsDateTimeVariable::LoadValue()
{
    const std::string text = Preferences()->GetString(SaveID());
    Engine::DateTime value;
    // Text that does not parse, empty text included, ends in an exception, so the default-made
    // value is not returned as if it had been stored.
    if (!Engine::DateTimeText::TryParseGeneral(text, value))
        PreferenceText::ThrowUnreadable(text, "date-time", "is not a date-time");
    return value;
}

} // namespace Vesk::DataStructures::Variables::PersistentVariables
