#pragma once

#include "data/variables/ASimpleVariable.h"

namespace Vesk::DataStructures::Variables
{

/// A variable of a bool; its text is "True" or "False".
class BoolVariable : public ASimpleVariable<bool>
{
};

} // namespace Vesk::DataStructures::Variables
