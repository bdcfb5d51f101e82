#pragma once

#include <functional>
#include <memory>

#include "platform/object/Object.h"
#include "utils/random/IRandom.h"

namespace Vesk::Utils::Helpers::Random
{

/// The weight of an item.
template <class T> using WeightGetter = std::function<float(const T&)>;
/// false excludes the item.
template <class T> using ValueFilter = std::function<bool(const T&)>;
/// The item inside a wrapper.
template <class TWrapper, class T> using ValueGetter = std::function<T(const TWrapper&)>;

/// The non-generic base of the weighted bag: its random source.
class BaseWeightedRandomBag : public Engine::Object
{
public:
    /// With a new EngineRandom of its own (not the shared GlobalRng).
    BaseWeightedRandomBag();
    /// With the given source, kept as given even when missing.
    explicit BaseWeightedRandomBag(std::shared_ptr<IRandom> randomGenerator);

    /// The source; a missing one is replaced by a new EngineRandom, which is kept.
    const std::shared_ptr<IRandom>& RandomGenerator();
    /// Replaces the source.
    void SetRandomGenerator(std::shared_ptr<IRandom> randomGenerator);

protected:
    std::shared_ptr<IRandom> _randomGenerator;
};

} // namespace Vesk::Utils::Helpers::Random
