/*
 * Computes seeded 3D simplex noise. Randomize, run by both constructors, mixes the seed into a
 * doubled lookup table, and Evaluate only reads that table, so a seed and a point always give the
 * same value. Evaluate finds the simplex cell around the point, picks the four corners of the
 * tetrahedron holding it, hashes each corner to a gradient and adds up their shares. Randomize
 * rewrites the table in place without a lock and must not overlap with an Evaluate on the same
 * object.
 */
#include "utils/noise/Noise.h"

#include <cmath>

#include "platform/text/NumericConversion.h"

namespace Vesk::NoiseGen
{

// Entries must stay within 0..255 because Evaluate uses them as indices. Changing or reordering
// them changes the noise of every seed.
const std::array<int32_t, 256> Noise::Source = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// Directions from a cube's centre to the midpoints of its edges. Their number must match the % 12
// in Evaluate.
const std::array<std::array<int32_t, 3>, 12> Noise::Grad3 = {{{1, 1, 0},
                                                              {-1, 1, 0},
                                                              {1, -1, 0},
                                                              {-1, -1, 0},
                                                              {1, 0, 1},
                                                              {-1, 0, 1},
                                                              {1, 0, -1},
                                                              {-1, 0, -1},
                                                              {0, 1, 1},
                                                              {0, -1, 1},
                                                              {0, 1, -1},
                                                              {0, -1, -1}}};

namespace
{

// Rounds toward negative infinity without a library call; out-of-range coordinates saturate instead of overflowing
// (their corners then lie far outside the kernel and contribute nothing), NaN gives 0.
int32_t FastFloor(double value)
{
    // Converting a double outside the int range is undefined, so the cast is guarded; NaN fails
    // both comparisons and also takes the path below.
    if (value >= -2147483648.0 && value < 2147483648.0)
    {
        const auto truncated = static_cast<int32_t>(value);
        // The cast drops the fraction toward zero, so -1.5 becomes -1, which is above the value
        // and is lowered to -2; -2.0 stays -2.
        return value < truncated ? truncated - 1 : truncated;
    }
    return Engine::SaturatingCast<int32_t>(value);
}

double Dot(const std::array<int32_t, 3>& gradient, double x, double y, double z)
{
    return gradient[0] * x + gradient[1] * y + gradient[2] * z;
}

// One corner's share: the kernel r^4 times the gradient's dot with the offset, 0 outside the kernel.
double Corner(const std::array<int32_t, 3>& gradient, double x, double y, double z)
{
    double r = 0.6 - x * x - y * y - z * z;
    // Must come before the squaring, which would turn a negative r positive: -0.5 would end up as
    // 0.0625 and let distant corners contribute.
    if (r <= 0.0)
        return 0.0;
    r *= r;
    return r * r * Dot(gradient, x, y, z);
}

} // namespace

// Seed 0 gives mask 0, which leaves the source table unchanged.
Noise::Noise() : Noise(0) {}

Noise::Noise(int32_t seed) { Randomize(seed); }

void Noise::Randomize(int32_t seed)
{
    const auto bits = static_cast<uint32_t>(seed);
    // XORs the four bytes of the seed into one, so there are at most 256 different noises: 1234 is
    // 0x04D2 and gives 0xD2 ^ 0x04 = 0xD6, while 1 and 256 both give 1, and -1 gives 0 like seed
    // 0.
    const int32_t mask =
        seed == 0 ? 0 : static_cast<int32_t>((bits ^ (bits >> 8) ^ (bits >> 16) ^ (bits >> 24)) & 0xFFu);
    // The second copy lets lookups run past 255 without wrapping. The mask fits in a byte, so the
    // entries stay within 0..255.
    for (std::size_t i = 0; i < Source.size(); ++i)
    {
        _random[i] = Source[i] ^ mask;
        _random[i + 256] = Source[i] ^ mask;
    }
}

float Noise::Evaluate(Engine::Vector3 point) const
{
    const double x = point.x;
    const double y = point.y;
    const double z = point.z;

    // Skew the input space to find the simplex cell, then unskew the cell origin back.
    const double s = (x + y + z) * F3;
    const int32_t i = FastFloor(x + s);
    const int32_t j = FastFloor(y + s);
    const int32_t k = FastFloor(z + s);
    // Added as doubles because saturated cell coordinates could overflow an int sum.
    const double t = (static_cast<double>(i) + static_cast<double>(j) + static_cast<double>(k)) * G3;
    const double x0 = x - (i - t);
    const double y0 = y - (j - t);
    const double z0 = z - (k - t);

    // Which of the six tetrahedra of the cell holds the point: the offsets of its second and third corners.
    int32_t i1, j1, k1, i2, j2, k2;
    // The path from the cell's origin to its far corner steps along the axis with the largest
    // offset first, then the second largest. Offsets (0.5, 0.3, 0.1) give the corners (1, 0, 0)
    // and (1, 1, 0); ties fall into exactly one branch.
    if (x0 >= y0)
    {
        if (y0 >= z0)
        {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        }
        else if (x0 >= z0)
        {
            i1 = 1, j1 = 0, k1 = 0, i2 = 1, j2 = 0, k2 = 1;
        }
        else
        {
            i1 = 0, j1 = 0, k1 = 1, i2 = 1, j2 = 0, k2 = 1;
        }
    }
    else
    {
        if (y0 < z0)
        {
            i1 = 0, j1 = 0, k1 = 1, i2 = 0, j2 = 1, k2 = 1;
        }
        else if (x0 < z0)
        {
            i1 = 0, j1 = 1, k1 = 0, i2 = 0, j2 = 1, k2 = 1;
        }
        else
        {
            i1 = 0, j1 = 1, k1 = 0, i2 = 1, j2 = 1, k2 = 0;
        }
    }

    // The point's offsets from the other three corners: each unit step in the skewed grid takes 1
    // off its own axis and adds G3 to all three, hence the factors 1, 2 and 3.
    const double x1 = x0 - i1 + G3, y1 = y0 - j1 + G3, z1 = z0 - k1 + G3;
    const double x2 = x0 - i2 + 2.0 * G3, y2 = y0 - j2 + 2.0 * G3, z2 = z0 - k2 + 2.0 * G3;
    const double x3 = x0 - 1.0 + 3.0 * G3, y3 = y0 - 1.0 + 3.0 * G3, z3 = z0 - 1.0 + 3.0 * G3;

    // Wraps negative cells too, -1 to 255, so the gradients repeat every 256 cells along each
    // skewed axis.
    const int32_t ii = i & 255;
    const int32_t jj = j & 255;
    const int32_t kk = k & 255;
    // Hashes a corner by nested lookups, z first. The largest index is 255 + 1 + 255 = 511, the
    // last slot Randomize fills. The reference points into the static table, so nothing is copied.
    const auto gradient = [this, ii, jj, kk](int32_t di, int32_t dj, int32_t dk) -> const std::array<int32_t, 3>& {
        return Grad3[static_cast<std::size_t>(_random[ii + di + _random[jj + dj + _random[kk + dk]]] % 12)];
    };

    const double sum = Corner(gradient(0, 0, 0), x0, y0, z0) + Corner(gradient(i1, j1, k1), x1, y1, z1) +
                       Corner(gradient(i2, j2, k2), x2, y2, z2) + Corner(gradient(1, 1, 1), x3, y3, z3);
    // Brings the small kernel sums to a range of roughly -1 to 1.
    return static_cast<float>(32.0 * sum);
}

} // namespace Vesk::NoiseGen
