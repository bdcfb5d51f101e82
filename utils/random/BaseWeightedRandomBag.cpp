/*
 * Fills in the bag's random source on demand: a null source is accepted and stays null until
 * RandomGenerator() is called, so code reading _randomGenerator directly can meet null.
 */
#include "utils/random/BaseWeightedRandomBag.h"

#include "utils/random/EngineRandom.h"

namespace Vesk::Utils::Helpers::Random
{

BaseWeightedRandomBag::BaseWeightedRandomBag() : _randomGenerator(std::make_shared<EngineRandom>()) {}

BaseWeightedRandomBag::BaseWeightedRandomBag(std::shared_ptr<IRandom> randomGenerator)
    : _randomGenerator(std::move(randomGenerator))
{
}

const std::shared_ptr<IRandom>& BaseWeightedRandomBag::RandomGenerator()
{
    if (!_randomGenerator)
        _randomGenerator = std::make_shared<EngineRandom>();
    // The reference is to the member itself, so a later SetRandomGenerator changes what it shows.
    return _randomGenerator;
}

void BaseWeightedRandomBag::SetRandomGenerator(std::shared_ptr<IRandom> randomGenerator)
{
    _randomGenerator = std::move(randomGenerator);
}

} // namespace Vesk::Utils::Helpers::Random
