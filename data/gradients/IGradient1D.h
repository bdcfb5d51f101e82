#pragma once

#include "platform/math/Color.h"

namespace Vesk::DataStructures::Gradients
{

/// A colour along one dimension, as gradient progress displays sample it.
class IGradient1D
{
public:
    virtual ~IGradient1D() = default;
    /// The colour at a position in [0, 1].
    virtual Engine::Color Evaluate(float position) const = 0;
};

} // namespace Vesk::DataStructures::Gradients
