#pragma once

#include "data/variables/preferences/APlayerPrefsStructVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A 32-bit float kept as a float entry.
class PlayerPrefsFloatVariable : public APlayerPrefsStructVariable<float>
{
public:
    void SaveValue() override;
    float LoadValue() override;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
