#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/variables/ASimpleVariable.h"

namespace Vesk::DataStructures::Variables
{

/// A variable of a list of strings (absent when none); a list changed in place tells nobody until `ForceUpdate`.
class ListOfStringsVariable : public ASimpleVariable<std::shared_ptr<std::vector<std::string>>>
{
};

} // namespace Vesk::DataStructures::Variables
