#pragma once

// Seedable 3D simplex noise in double precision, after Stefan Gustavson's formulation, over Ken Perlin's
// reference permutation.

#include <array>
#include <cstdint>

#include "platform/math/Vector3.h"

namespace Vesk::NoiseGen
{

/// Smooth pseudo-random values over 3D space, about -1 to 1. A plain value: each filter owns its own.
class Noise
{
public:
    /// The permutation table of Ken Perlin's reference implementation of improved noise.
    static const std::array<int32_t, 256> Source;
    /// The twelve gradient directions of 3D simplex noise.
    static const std::array<std::array<int32_t, 3>, 12> Grad3;
    /// The skew factor of three dimensions.
    static constexpr double F3 = 1.0 / 3.0;
    /// The unskew factor of three dimensions.
    static constexpr double G3 = 1.0 / 6.0;

    /// The noise of seed 0.
    Noise();
    /// The noise of `seed`.
    explicit Noise(int32_t seed);

    /// Rebuilds the permutation: seed 0 takes `Source` as it is; any other seed XORs every entry with the XOR of
    /// the seed's four bytes (so seeds whose bytes XOR to the same value give the same noise).
    void Randomize(int32_t seed);

    /// The noise at `point`: 0 at the origin, within about -1 to 1.
    float Evaluate(Engine::Vector3 point) const;

private:
    // Source in both halves, so hashed indices never wrap.
    std::array<int32_t, 512> _random{};
};

} // namespace Vesk::NoiseGen
