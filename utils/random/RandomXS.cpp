/*
 * Turns a single 32-bit xorshift state into integers, floats, doubles and bools. Every draw goes
 * through NextState, then either takes the high half of a product to reach an integer range or
 * puts the bits in a floating-point mantissa. Range checks run before the step, so a rejected call
 * leaves the sequence where it was.
 */
#include "utils/random/RandomXS.h"

#include <bit>
#include <random>

#include "core/logging/Debug.h"
#include "core/logging/LogHeader.h"
#include "platform/diagnostics/Exceptions.h"

namespace Vesk::Utils::Helpers::Random
{
namespace
{
constexpr const char* MAX_NEGATIVE_MESSAGE = "max must be positive";
constexpr const char* MIN_ABOVE_MAX_MESSAGE = "min must be less than or equal to max";

// The high 32 bits of the 64-bit product: floor(bits * span / 2^32).
uint32_t ScaleHigh(uint32_t bits, uint32_t span)
{
    // Widening to 64 bits first keeps the high half. Bits 0x80000000 with span 10 give 5; the
    // result stays below span, and a span of 0 gives 0.
    return static_cast<uint32_t>((static_cast<uint64_t>(bits) * span) >> 32);
}

// The top 23 bits fill the mantissa under the exponent of 1.0, giving [1, 2) before the
// subtraction: 0x80000000 becomes 1.5, then 0.5.
float UnitFloat(uint32_t bits) { return std::bit_cast<float>((bits >> 9) | 0x3F800000u) - 1.0f; }
} // namespace

RandomXS::RandomXS() : _state(DefaultSeed) {}

RandomXS::RandomXS(uint32_t state) { InitState(state); }

void RandomXS::InitState(uint32_t seed)
{
    _state = seed;
    // Zero is a fixed point of the shifts and XORs, so a zero state would repeat forever.
    if (_state == 0)
    {
        VDEBUG_LOG_WARNING(Core::LogHeader::For<RandomXS>() + "Seed must be non-zero, applying default seed");
        _state = DefaultSeed;
    }
}

uint32_t RandomXS::NextState()
{
    const uint32_t output = _state;
    uint32_t next = output ^ (output << 13);
    next ^= next >> 17;
    next ^= next << 5;
    _state = next;
    return output;
}

float RandomXS::Next() { return UnitFloat(NextState()); }

bool RandomXS::NextBool() { return (NextState() & 1u) == 1u; }

int32_t RandomXS::NextInt() { return static_cast<int32_t>(ScaleHigh(NextState(), 0x7FFFFFFFu)); }

int32_t RandomXS::NextInt(int32_t max)
{
    if (max < 0)
        throw Engine::ArgumentException(MAX_NEGATIVE_MESSAGE);
    return static_cast<int32_t>(ScaleHigh(NextState(), static_cast<uint32_t>(max)));
}

int32_t RandomXS::NextInt(int32_t min, int32_t max)
{
    if (max < min)
        throw Engine::ArgumentException(MIN_ABOVE_MAX_MESSAGE);
    // Unsigned arithmetic keeps the widest range, INT32_MIN to INT32_MAX, from overflowing. Equal
    // bounds return min but still take a step.
    const uint32_t span = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
    return static_cast<int32_t>(static_cast<uint32_t>(min) + ScaleHigh(NextState(), span));
}

float RandomXS::NextFloat() { return Next(); }

float RandomXS::NextFloat(float max) { return NextFloat() * max; }

float RandomXS::NextFloat(float min, float max) { return (max - min) * NextFloat() + min; }

// The state is never 0, so the subtraction cannot wrap and 0 becomes reachable.
uint32_t RandomXS::NextUInt() { return NextState() - 1u; }

uint32_t RandomXS::NextUInt(uint32_t max) { return ScaleHigh(NextState(), max); }

uint32_t RandomXS::NextUInt(uint32_t min, uint32_t max)
{
    if (max < min)
        throw Engine::ArgumentException(MIN_ABOVE_MAX_MESSAGE);
    return min + ScaleHigh(NextState(), max - min);
}

double RandomXS::NextDouble()
{
    const uint64_t first = NextState();
    const uint64_t second = NextState();
    // The first output covers mantissa bits 20 to 51 and the second bits 0 to 31, overlapping in
    // 12 bits; neither reaches the exponent.
    return std::bit_cast<double>(0x3FF0000000000000ull | ((first << 20) ^ second)) - 1.0;
}

double RandomXS::NextDouble(double max) { return NextDouble() * max; }

double RandomXS::NextDouble(double min, double max) { return (max - min) * NextDouble() + min; }

std::shared_ptr<RandomXS> RandomXS::GetNewWithZeroCheck(int32_t seed)
{
    return std::make_shared<RandomXS>(seed == 0 ? DefaultSeed : static_cast<uint32_t>(seed));
}

std::shared_ptr<RandomXS> RandomXS::GetNewWithDefaultSeed() { return std::make_shared<RandomXS>(DefaultSeed); }

std::shared_ptr<RandomXS> RandomXS::GetNewWithTimeSeed()
{
    // A fresh random UUID's 128 bits folded to 32 by XOR of its four words.
    static std::random_device device;
    uint32_t hash = 0;
    for (int word = 0; word < 4; ++word)
        hash ^= device();
    // The folded words can cancel to 0, which the zero check replaces.
    return GetNewWithZeroCheck(static_cast<int32_t>(hash));
}

} // namespace Vesk::Utils::Helpers::Random
