/*
 * Swaps the base class's JSON text for the general date-time form in both directions, so the
 * parser and the writer here must change together.
 */
#include "data/variables/persistent/PersistentDateTimeVariable.h"

#include "platform/time/DateTimeText.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

PersistentDateTimeVariable::PersistentDateTimeVariable() { m_DefaultValue = Engine::DateTime::UnixEpoch(); }

bool PersistentDateTimeVariable::TryParseData(std::string_view text, Engine::DateTime& value)
{
    if (Engine::DateTimeText::TryParseGeneral(text, value))
        return true;
    // Not GetDefaultValue() as in the base class: unreadable text yields the minimum even when a
    // default is authored.
    value = Engine::DateTime::MinValue();
    return false;
}

bool PersistentDateTimeVariable::SerializeValue(std::string& text)
{
    text = Engine::DateTimeText::ToGeneralString(this->_value);
    return true;
}

} // namespace Vesk::DataStructures::Variables::PersistentVariables
