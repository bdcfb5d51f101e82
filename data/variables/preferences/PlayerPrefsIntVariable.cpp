/*
 * Passes the integer to and from the store unchanged, with no range check or conversion on the
 * way.
 */
#include "data/variables/preferences/PlayerPrefsIntVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

void PlayerPrefsIntVariable::SaveValue() { WriteEntry(Value()); }

int32_t PlayerPrefsIntVariable::LoadValue() { return Preferences()->GetInt(SaveID()); }

} // namespace Vesk::DataStructures::Variables::PersistentVariables
