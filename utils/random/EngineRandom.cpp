/*
 * Forwards each draw to the engine's global generator and keeps no state in the object.
 * RandomFromDistribution draws from the same generator, so its calls and those made here advance
 * one common sequence, and InitState restarts it for both.
 */
#include "utils/random/EngineRandom.h"

#include <limits>

#include "platform/random/Random.h"

namespace Vesk::Utils::Helpers::Random
{
namespace
{
constexpr float SMALLEST_FLOAT = std::numeric_limits<float>::denorm_min();
} // namespace

void EngineRandom::InitState(int32_t seed) { Engine::Random::InitState(seed); }
float EngineRandom::Next() { return Engine::Random::Value(); }
bool EngineRandom::NextBool() { return Engine::Random::Range(0, 2) == 1; }
int32_t EngineRandom::NextInt() { return Engine::Random::Range(0, 2147483647); }
int32_t EngineRandom::NextInt(int32_t max) { return Engine::Random::Range(0, max); }
int32_t EngineRandom::NextInt(int32_t min, int32_t max) { return Engine::Random::Range(min, max); }
float EngineRandom::NextFloat() { return Engine::Random::Value(); }
// The float arguments select the float overload of Range, not the integer one used by NextInt.
float EngineRandom::NextFloat(float max) { return Engine::Random::Range(0.0f, max - SMALLEST_FLOAT); }
float EngineRandom::NextFloat(float min, float max) { return Engine::Random::Range(min, max - SMALLEST_FLOAT); }

} // namespace Vesk::Utils::Helpers::Random
