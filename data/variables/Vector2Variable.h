#pragma once

#include "platform/math/Vector2.h"

#include "data/variables/ASimpleVariable.h"

namespace Vesk::DataStructures::Variables
{

/// A variable of a 2D vector; its text is the vector's own, "(x, y)".
class Vector2Variable : public ASimpleVariable<Engine::Vector2>
{
};

} // namespace Vesk::DataStructures::Variables
