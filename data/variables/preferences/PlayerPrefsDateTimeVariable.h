#pragma once

#include "data/variables/preferences/APlayerPrefsStructVariable.h"
#include "platform/time/DateTime.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A date-time kept as a text entry in the invariant general pattern "MM/dd/yyyy HH:mm:ss" (12/25/2026 20:45:23):
/// no fraction of a second and no kind, so both are lost on the way through the store.
class PlayerPrefsDateTimeVariable : public APlayerPrefsStructVariable<Engine::DateTime>
{
public:
    void SaveValue() override;
    /// The entry parsed in the invariant culture; FormatException for any other text.
    Engine::DateTime LoadValue() override;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
