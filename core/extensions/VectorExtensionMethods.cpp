/*
 * Makes one Range call per component, so a 2-vector takes two draws from the engine's random
 * source and a 3-vector three; the unnamed vector argument only selects the overload.
 */
#include "core/extensions/VectorExtensionMethods.h"

#include "platform/random/Random.h"

namespace Vesk::Core::ExtensionMethods::VectorExtensionMethods
{

Vector2 Random(Vector2, float min, float max)
{
    // Separate statements keep the draw order x, y fixed.
    float x = Engine::Random::Range(min, max);
    float y = Engine::Random::Range(min, max);
    return {x, y};
}

Vector3 Random(Vector3, float min, float max)
{
    float x = Engine::Random::Range(min, max);
    float y = Engine::Random::Range(min, max);
    float z = Engine::Random::Range(min, max);
    return {x, y, z};
}

} // namespace Vesk::Core::ExtensionMethods::VectorExtensionMethods
