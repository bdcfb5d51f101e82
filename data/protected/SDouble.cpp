/*
 * Splits the bit pattern of a double into two masked parts and a parity flag. The value is rebuilt
 * from the first part alone; the other two serve as a check when stored parts are read.
 */
#include "data/protected/SDouble.h"

#include <bit>
#include <cmath>

#include "data/encryption/SaveSettings.h"

namespace Vesk::DataStructures::Protected
{
namespace
{
namespace Settings = Saving::SaveSettings;

constexpr int ROTATION = 23;

int64_t FirstPart(uint64_t bits) { return static_cast<int64_t>(bits ^ Settings::PROTECTED_DOUBLE_MASK_1); }
int64_t SecondPart(uint64_t bits)
{
    return static_cast<int64_t>(std::rotl(bits, ROTATION) ^ Settings::PROTECTED_DOUBLE_MASK_2);
}
bool Parity(uint64_t bits) { return (std::popcount(bits) & 1) != 0; }
} // namespace

SDouble::SDouble(double value)
{
    const auto bits = std::bit_cast<uint64_t>(value);
    _p1 = FirstPart(bits);
    _p2 = SecondPart(bits);
    _side = Parity(bits);
}

bool SDouble::TryFromParts(int64_t p1, int64_t p2, bool side, SDouble& result)
{
    // Reset first, so that each refusal below leaves 0.
    result = SDouble();
    const uint64_t bits = static_cast<uint64_t>(p1) ^ Settings::PROTECTED_DOUBLE_MASK_1;
    // The second part and parity are recomputed from the first; infinities and not-a-number are
    // refused even when the parts agree.
    if (SecondPart(bits) != p2 || Parity(bits) != side || !std::isfinite(std::bit_cast<double>(bits)))
        return false;
    result._p1 = p1;
    result._p2 = p2;
    result._side = side;
    return true;
}

double SDouble::Value() const
{
    return std::bit_cast<double>(static_cast<uint64_t>(_p1) ^ Settings::PROTECTED_DOUBLE_MASK_1);
}

} // namespace Vesk::DataStructures::Protected
