#pragma once

#include "platform/math/Vector3.h"

#include "data/variables/ASimpleVariable.h"

namespace Vesk::DataStructures::Variables
{

/// A variable of a 3D vector; its text is the vector's own, "(x, y, z)".
class Vector3Variable : public ASimpleVariable<Engine::Vector3>
{
};

} // namespace Vesk::DataStructures::Variables
