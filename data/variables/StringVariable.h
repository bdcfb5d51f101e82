#pragma once

#include <string>

#include "data/variables/ASimpleVariable.h"

namespace Vesk::DataStructures::Variables
{

/// A variable of a string; its text is the string itself.
class StringVariable : public ASimpleVariable<std::string>
{
};

} // namespace Vesk::DataStructures::Variables
