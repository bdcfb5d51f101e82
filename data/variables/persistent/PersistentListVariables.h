#pragma once

// The list variables of the save module, one per element kind.

#include <cstdint>
#include <string>

#include "data/variables/persistent/APersistentListVariable.h"

namespace Vesk::DataStructures::Variables::PersistentVariables
{

/// A stored list of 64-bit floats.
class PersistentDoubleListVariable final : public APersistentListVariable<double>
{
};
/// A stored list of 32-bit floats.
class PersistentFloatListVariable final : public APersistentListVariable<float>
{
};
/// A stored list of 32-bit integers.
class PersistentIntListVariable final : public APersistentListVariable<int32_t>
{
};
/// A stored list of 64-bit integers.
class PersistentLongListVariable final : public APersistentListVariable<int64_t>
{
};
/// A stored list of strings.
class PersistentStringListVariable final : public APersistentListVariable<std::string>
{
};

} // namespace Vesk::DataStructures::Variables::PersistentVariables
