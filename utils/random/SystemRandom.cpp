/*
 * Adapts a StandardRandom generator to IRandom: each method makes one generator call and converts
 * the result. Instances built over the same generator advance one common sequence, so a draw
 * through one changes what the others see next.
 */
#include "utils/random/SystemRandom.h"

namespace Vesk::Utils::Helpers::Random
{

SystemRandom::SystemRandom(std::shared_ptr<StandardRandom> randomInstance)
    : _randomInstance(randomInstance ? std::move(randomInstance) : std::make_shared<StandardRandom>())
{
}

SystemRandom::SystemRandom(int32_t seed) : _randomInstance(std::make_shared<StandardRandom>(seed)) {}

SystemRandom::SystemRandom() : _randomInstance(std::make_shared<StandardRandom>()) {}

float SystemRandom::Next() { return static_cast<float>(_randomInstance->NextDouble()); }
bool SystemRandom::NextBool() { return _randomInstance->Next(0, 2) == 1; }
int32_t SystemRandom::NextInt() { return _randomInstance->Next(); }
// Nothing is checked here: the generator itself rejects a negative max, and min > max below.
int32_t SystemRandom::NextInt(int32_t max) { return _randomInstance->Next(max); }
int32_t SystemRandom::NextInt(int32_t min, int32_t max) { return _randomInstance->Next(min, max); }
float SystemRandom::NextFloat() { return Next(); }

float SystemRandom::NextFloat(float max)
{
    return static_cast<float>(_randomInstance->NextDouble() * static_cast<double>(max));
}

float SystemRandom::NextFloat(float min, float max)
{
    // Unlike the one-bound form, the unit is narrowed before scaling.
    const auto unit = static_cast<float>(_randomInstance->NextDouble());
    return (max - min) * unit + min;
}

} // namespace Vesk::Utils::Helpers::Random
