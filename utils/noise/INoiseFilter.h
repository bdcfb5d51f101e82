#pragma once

#include "platform/math/Vector3.h"

namespace Vesk::NoiseGen
{

/// Layered noise over 3D space.
class INoiseFilter
{
public:
    virtual ~INoiseFilter() = default;
    /// The filtered noise at `point`, from 0 to MaxPossibleValue.
    virtual float Evaluate(Engine::Vector3 point) = 0;
    /// The highest value Evaluate can give with the current settings.
    virtual float MaxPossibleValue() = 0;
};

} // namespace Vesk::NoiseGen
