#pragma once

#include <cstdint>

#include "data/variables/preferences/APlayerPrefsStructVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A 32-bit signed integer kept as an integer entry.
class PlayerPrefsIntVariable : public APlayerPrefsStructVariable<int32_t>
{
public:
    void SaveValue() override;
    int32_t LoadValue() override;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
