#pragma once

#include "data/variables/preferences/APlayerPrefsStructVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A bool kept as an integer entry: 1 for true, 0 for false; read as true only when the entry is exactly 1.
class PlayerPrefsBoolVariable : public APlayerPrefsStructVariable<bool>
{
public:
    void SaveValue() override;
    bool LoadValue() override;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
