/*
 * Stores the string whole, so it may hold the separators that the list and dictionary variables
 * refuse.
 */
#include "data/variables/preferences/PlayerPrefsStringVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

void PlayerPrefsStringVariable::SaveValue() { WriteEntry(Value()); }

std::string PlayerPrefsStringVariable::LoadValue() { return Preferences()->GetString(SaveID()); }

} // namespace Vesk::DataStructures::Variables::PersistentVariables
