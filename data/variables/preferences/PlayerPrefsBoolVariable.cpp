/*
 * Maps a bool to the integers 1 and 0 and reads any other integer, such as 2, as false.
 */
#include "data/variables/preferences/PlayerPrefsBoolVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

void PlayerPrefsBoolVariable::SaveValue() { WriteEntry(Value() ? 1 : 0); }

bool PlayerPrefsBoolVariable::LoadValue() { return Preferences()->GetInt(SaveID()) == 1; }

} // namespace Vesk::DataStructures::Variables::PersistentVariables
