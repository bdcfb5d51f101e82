#pragma once

// The framework's random operations over the process-wide default source. A namespace rather than a class so
// that the generic item helpers (written beside the weighted bag) can join it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/sequence/Seq.h"
#include "utils/random/IRandom.h"
#include "utils/random/RandomIndexEnumerable.h"
#include "utils/random/StandardRandom.h"

namespace Vesk::Utils::Helpers::Random
{

namespace RandomHelper
{

/// An item with its own weight for the weighted picks.
class IWeightedItem
{
public:
    virtual ~IWeightedItem() = default;
    /// The item's weight.
    virtual float Weight() const = 0;
};

/// The shared default source; read while none is set, it creates an EngineRandom, keeps and returns it.
const std::shared_ptr<IRandom>& GlobalRng();
/// Replaces the shared default source (a missing one makes the next read create a new EngineRandom).
void SetGlobalRng(std::shared_ptr<IRandom> globalRng);

/// The one unseeded general-purpose generator of the ranges below.
StandardRandom& SystemRng();

/// min + floor(SystemRng double * (max - min)): [min, max).
int64_t RandomRange(int64_t min, int64_t max);
/// SystemRng's integer in [min, max).
int32_t RandomRange(int32_t min, int32_t max);

/// Weighted index: one NextFloat() u (also for an empty array or a total of 0), then the first i whose running
/// sum exceeds total * u; length - 1 when none does (-1 for an empty array).
int32_t RandomWeighted(std::span<const float> weights, const std::shared_ptr<IRandom>& customRng = nullptr);
/// As above; a missing array gives -1 without a draw.
int32_t RandomWeighted(const std::vector<float>* weights, const std::shared_ptr<IRandom>& customRng = nullptr);
/// Weighted index into index; an empty array or a total of 0 gives -1 without a draw. random must be given.
void RandomWeighted(const std::shared_ptr<IRandom>& random, std::span<const float> weights, int32_t& index);

/// value split at random into bucketCount parts (rounded halves to even; the last takes the remainder, at least 0).
/// No buckets give an empty array without a draw; draws that are all 0 split evenly.
std::vector<int32_t> RandomValueDistribution(int32_t value, int32_t bucketCount,
                                             const std::shared_ptr<IRandom>& customRng = nullptr);

/// Hit counts of trialCount picks over slotCount slots, each pick drawn toward the slots hit least.
std::vector<int32_t> RandomAdaptiveUniformSampling(int32_t slotCount, int32_t trialCount, float skewCoefficient = 1.0f);
/// Hit counts of trialCount picks that follow the weights while pulling toward the slots behind their share.
std::vector<int32_t> RandomAdaptiveWeightedSampling(std::span<const float> weights, int32_t trialCount,
                                                    float skewCoefficient = 1.0f);
/// One adaptive pick for the given counts (not changed); -1 for a total weight of 0. random must be given.
void RandomAdaptiveWeighted(const std::shared_ptr<IRandom>& random, std::span<const float> weights,
                            std::span<const int32_t> currentCounts, int32_t& selectedIndex,
                            float skewCoefficient = 1.0f);
/// As RandomAdaptiveWeightedSampling with fresh weights from weightGetter(counts) for every trial; with breakIfZero
/// it stops when every weight is below 1e-5.
std::vector<int32_t> RandomAdaptiveDynamicWeightedSampling(
    int32_t slotCount, const std::function<std::vector<float>(const std::vector<int32_t>& counts)>& weightGetter,
    int32_t trialCount, float skewCoefficient = 1.0f, bool breakIfZero = false);

/// arrayLength distinct values of [minValue, maxValue), sorted ascending (the whole range when it is not longer).
std::vector<int32_t> RandomSortedUniqueRangedArray(int32_t arrayLength, int32_t minValue, int32_t maxValue,
                                                   const std::shared_ptr<IRandom>& customRng = nullptr);

/// The indices below length in a lazily drawn random order.
RandomIndexEnumerable RandomIndexEnumerate(int32_t length, const std::shared_ptr<IRandom>& customRandom = nullptr);
/// The 16-bit form.
RandomUshortIndexEnumerable RandomUshortIndexEnumerate(uint16_t length,
                                                       const std::shared_ptr<IRandom>& customRandom = nullptr);
/// An int enumerator of the indices below length, on GlobalRng.
RandomIndexEnumerator GetRandomIndexEnumerator(uint16_t length);
/// A 16-bit enumerator of the indices below length, on GlobalRng.
RandomUshortIndexEnumerator GetRandomUshortIndexEnumerator(uint16_t length);

/// The items in a lazily drawn random order (one NextInt per item). Each walk is a fresh pass over the list as it
/// is then (which must outlive the walks) and the source (GlobalRng when missing, read when the walk starts).
/// Missing or empty lists give nothing; lists of any length work (the index table is 32-bit).
template <class List>
Engine::Seq<typename List::value_type> RandomItemEnumerate(const List* items,
                                                           const std::shared_ptr<IRandom>& customRng = nullptr);

/// Box-Muller normal deviate from two NextFloat() draws of r (GlobalRng when missing).
float NextGaussian(const std::shared_ptr<IRandom>& r, float mu = 0.0f, float sigma = 1.0f);
/// NextGaussian on GlobalRng.
float NextGaussian(float mu = 0.0f, float sigma = 1.0f);
/// A random unit vector from three Gaussian draws on GlobalRng (redrawn while all are 0 or one is infinite).
void NextSphericalRandom(Engine::Vector3& result);

template <class List>
Engine::Seq<typename List::value_type> RandomItemEnumerate(const List* items, const std::shared_ptr<IRandom>& customRng)
{
    using T = typename List::value_type;
    return Engine::Seq<T>([items, customRng]() -> typename Engine::Seq<T>::Cursor {
        struct Pass
        {
            bool started = false;
            bool pendingRemove = false;
            int64_t restLength = 0;
            size_t drawn = 0;
            std::vector<uint32_t> indices;
            std::shared_ptr<IRandom> rng;
        };
        auto pass = std::make_shared<Pass>();
        return [items, customRng, pass]() -> std::optional<T> {
            if (!pass->started)
            {
                pass->started = true;
                if (items == nullptr || items->size() == 0)
                    return std::nullopt;
                pass->restLength = static_cast<int64_t>(items->size());
                pass->indices.resize(items->size());
                for (size_t i = 0; i < pass->indices.size(); ++i)
                    pass->indices[i] = static_cast<uint32_t>(i);
                pass->rng = customRng ? customRng : GlobalRng();
            }
            if (pass->pendingRemove)
            {
                pass->pendingRemove = false;
                --pass->restLength;
                pass->indices[pass->drawn] = pass->indices[static_cast<size_t>(pass->restLength)];
            }
            if (pass->restLength < 1)
                return std::nullopt;
            const int32_t limit = pass->restLength > INT32_MAX ? INT32_MAX : static_cast<int32_t>(pass->restLength);
            const int32_t k = pass->rng->NextInt(0, limit);
            pass->drawn = static_cast<size_t>(k < 0 ? 0 : (k >= limit ? limit - 1 : k));
            pass->pendingRemove = true;
            return T((*items)[pass->indices[pass->drawn]]);
        };
    });
}

} // namespace RandomHelper

} // namespace Vesk::Utils::Helpers::Random
