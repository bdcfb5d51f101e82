#pragma once

#include <string>

#include "data/variables/preferences/APlayerPrefsStructVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A string kept as a text entry.
class PlayerPrefsStringVariable : public APlayerPrefsStructVariable<std::string>
{
public:
    void SaveValue() override;
    std::string LoadValue() override;
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
