/*
 * Hands the float to the store as a number, so no text conversion or parse failure is involved.
 */
#include "data/variables/preferences/PlayerPrefsFloatVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

void PlayerPrefsFloatVariable::SaveValue() { WriteEntry(Value()); }

float PlayerPrefsFloatVariable::LoadValue() { return Preferences()->GetFloat(SaveID()); }

} // namespace Vesk::DataStructures::Variables::PersistentVariables
