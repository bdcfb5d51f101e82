/*
 * Picks weighted indices, runs adaptive sampling and produces splits, sorted sets, Gaussian values
 * and directions. Two separate sources feed it: the replaceable GlobalRng, which stands in where
 * an optional source is missing, and SystemRng, which serves RandomRange alone. Weighted picks end
 * in PickFromRunningSums. The adaptive samplers loop over trials, turning the counts so far into
 * probabilities that favour slots behind their share, then picking and counting, so each trial
 * depends on the ones before it.
 */
#include "utils/random/RandomHelper.h"

#include <algorithm>
#include <cmath>

#include "core/logging/Debug.h"
#include "platform/diagnostics/Exceptions.h"
#include "platform/text/IntegerMath.h"
#include "platform/text/NumericConversion.h"
#include "platform/text/Rounding.h"
#include "utils/random/EngineRandom.h"

namespace Vesk::Utils::Helpers::Random::RandomHelper
{
namespace
{
constexpr const char* INVALID_INDEX_FORMAT = "Invalid index {0} generated for weighted random distribution";
constexpr const char* ALL_WEIGHTS_ZERO_MESSAGE = "All weights are close to zero, breaking the loop";
// Weights below this, negative ones included, count as zero when
// RandomAdaptiveDynamicWeightedSampling decides whether to stop.
constexpr float ZERO_WEIGHT_LIMIT = 1e-5f;

// Returned by reference so that GlobalRng can fill the slot and SetGlobalRng can replace its
// content. The pointer stays null until one of them runs.
std::shared_ptr<IRandom>& GlobalRngSlot()
{
    static std::shared_ptr<IRandom> globalRng;
    return globalRng;
}

const std::shared_ptr<IRandom>& OrGlobal(const std::shared_ptr<IRandom>& customRng)
{
    return customRng ? customRng : GlobalRng();
}

// For callers that must bring their own source: unlike OrGlobal, a null one throws instead of
// falling back to GlobalRng.
IRandom& Required(const std::shared_ptr<IRandom>& random)
{
    if (!random)
        throw Engine::NullReferenceException();
    return *random;
}

// The running sums in single precision; the first index whose sum exceeds total * u, else the last index.
int32_t PickFromRunningSums(std::span<const float> weights, float unit)
{
    std::vector<float> sums(weights.size());
    float total = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i)
    {
        total += weights[i];
        sums[i] = total;
    }
    // For weights {1, 3, 6} the sums are 1, 4 and 10; a unit of 0.35 gives the target 3.5 and
    // index 1.
    const float target = total * unit;
    for (size_t i = 0; i < sums.size(); ++i)
        if (target < sums[i])
            return static_cast<int32_t>(i);
    return static_cast<int32_t>(weights.size()) - 1;
}

// w[k] = (M - r[k] + 1)^skew * n[k], normalised to probabilities.
std::vector<float> AdaptiveProbabilities(std::span<const float> ratios, std::span<const float> shares, float maxRatio,
                                         float skewCoefficient)
{
    std::vector<float> probabilities(ratios.size());
    float sum = 0.0f;
    for (size_t k = 0; k < ratios.size(); ++k)
    {
        // The + 1 keeps the slot with the highest ratio selectable, and since no ratio exceeds
        // maxRatio the base is at least 1. With ratios {4, 2}, equal shares of 0.5 and skew 2, the
        // values are 0.5 and 4.5, so the probabilities are 0.1 and 0.9. A skew of 0 leaves the
        // plain shares.
        probabilities[k] = std::pow(maxRatio - ratios[k] + 1.0f, skewCoefficient) * shares[k];
        sum += probabilities[k];
    }
    for (float& probability : probabilities)
        probability /= sum;
    return probabilities;
}

// Shares of the weights (n[k] = w[k] / total) and the counts measured against them (0 where the share is 0).
void SharesAndRatios(std::span<const float> weights, std::span<const int32_t> counts, size_t length,
                     std::vector<float>& shares, std::vector<float>& ratios, float& maxRatio)
{
    // The total covers all weights, also those past length, so the shares may add up to less than
    // 1; AdaptiveProbabilities normalises afterwards.
    float total = 0.0f;
    for (float weight : weights)
        total += weight;
    shares.assign(length, 0.0f);
    ratios.assign(length, 0.0f);
    for (size_t k = 0; k < length; ++k)
    {
        shares[k] = k < weights.size() ? weights[k] / total : 0.0f;
        const float count = k < counts.size() ? static_cast<float>(counts[k]) : 0.0f;
        // A high ratio marks a slot picked more often than its weight calls for. Weights {1, 3}
        // with counts {2, 2} give shares 0.25 and 0.75 and ratios 8 and 2.67, so index 1 is the
        // one lagging behind.
        ratios[k] = shares[k] == 0.0f ? 0.0f : count / shares[k];
    }
    maxRatio = ratios.empty() ? 0.0f : *std::max_element(ratios.begin(), ratios.end());
}

// One adaptive trial on GlobalRng: pick, then count it when it names a slot (else log and count nothing).
void CountAdaptivePick(std::span<const float> probabilities, std::vector<int32_t>& counts, size_t validLength)
{
    // An empty probability list comes back as -1 and ends in the log branch, so such a trial is
    // used up without being counted.
    const int32_t index = RandomWeighted(probabilities);
    if (index < 0 || static_cast<size_t>(index) >= validLength)
    {
        VDEBUG_LOG_ERROR_FORMAT(INVALID_INDEX_FORMAT, index);
        return;
    }
    ++counts[static_cast<size_t>(index)];
}
} // namespace

const std::shared_ptr<IRandom>& GlobalRng()
{
    auto& globalRng = GlobalRngSlot();
    // The check runs on each call, so setting a null source does not disable the generator: the
    // next call installs a new EngineRandom.
    if (!globalRng)
        globalRng = std::make_shared<EngineRandom>();
    return globalRng;
}

void SetGlobalRng(std::shared_ptr<IRandom> globalRng) { GlobalRngSlot() = std::move(globalRng); }

// Independent of GlobalRng: replacing or reseeding that one does not change what RandomRange
// returns.
StandardRandom& SystemRng()
{
    static StandardRandom systemRng;
    return systemRng;
}

int64_t RandomRange(int64_t min, int64_t max)
{
    // Wrapping arithmetic keeps the subtraction defined for far-apart bounds. With min 10, max 15
    // and a draw of 0.7, the offset is floor(3.5) = 3 and the result 13. A span above 2^53 exceeds
    // the precision of a double, so not every value in it can come up.
    const double span = static_cast<double>(Engine::WrappingSub(max, min));
    const double offset = std::floor(SystemRng().NextDouble() * span);
    return Engine::WrappingAdd(min, Engine::SaturatingCast<int64_t>(offset));
}

int32_t RandomRange(int32_t min, int32_t max) { return SystemRng().Next(min, max); }

int32_t RandomWeighted(std::span<const float> weights, const std::shared_ptr<IRandom>& customRng)
{
    // The draw happens before the weights are looked at, so even an empty list advances the
    // source. Weights that are all zero select the last index here, while the overload with an
    // index parameter answers -1.
    const float unit = OrGlobal(customRng)->NextFloat();
    return PickFromRunningSums(weights, unit);
}

int32_t RandomWeighted(const std::vector<float>* weights, const std::shared_ptr<IRandom>& customRng)
{
    if (weights == nullptr)
        return -1;
    return RandomWeighted(std::span<const float>(*weights), customRng);
}

void RandomWeighted(const std::shared_ptr<IRandom>& random, std::span<const float> weights, int32_t& index)
{
    index = -1;
    float total = 0.0f;
    for (float weight : weights)
        total += weight;
    // Tested before the source is used: with nothing to pick, a null source does not throw and a
    // valid one is not advanced.
    if (weights.empty() || total == 0.0f)
        return;
    index = PickFromRunningSums(weights, Required(random).NextFloat());
}

std::vector<int32_t> RandomValueDistribution(int32_t value, int32_t bucketCount,
                                             const std::shared_ptr<IRandom>& customRng)
{
    if (bucketCount <= 0)
        return {};
    IRandom& random = *OrGlobal(customRng);
    std::vector<float> draws(static_cast<size_t>(bucketCount));
    float sum = 0.0f;
    for (float& draw : draws)
    {
        draw = random.NextFloat();
        sum += draw;
    }
    if (sum == 0.0f)
    {
        // All draws 0: every bucket has the same share instead of dividing by 0.
        std::fill(draws.begin(), draws.end(), 1.0f);
        sum = static_cast<float>(bucketCount);
    }

    std::vector<int32_t> parts(static_cast<size_t>(bucketCount), 0);
    int64_t remainder = value;
    // Stops before the last bucket, which takes whatever rounding left over. For value 10 and
    // draws 0.5, 0.25 and 0.25, the first two get 5 and 2 (2.5 rounds to even), and the last gets
    // 3.
    for (size_t i = 0; i + 1 < parts.size(); ++i)
    {
        const float share = draws[i] / sum * static_cast<float>(value);
        parts[i] = Engine::SaturatingCast<int32_t>(Engine::RoundToEven(static_cast<double>(share)));
        remainder -= parts[i];
    }
    // Rounding up can hand out more than value: shares of 1.5 and 1.5 out of 3 become 2 and 2,
    // leaving -1, which is stored as 0. The 64-bit remainder keeps the subtractions from
    // overflowing.
    parts.back() = static_cast<int32_t>(std::clamp<int64_t>(remainder, 0, INT32_MAX));
    return parts;
}

std::vector<int32_t> RandomAdaptiveUniformSampling(int32_t slotCount, int32_t trialCount, float skewCoefficient)
{
    const size_t slots = slotCount > 0 ? static_cast<size_t>(slotCount) : 0;
    std::vector<int32_t> counts(slots, 0);
    std::vector<float> probabilities(slots);
    for (int32_t trial = 0; trial < trialCount; ++trial)
    {
        const int32_t maxCount = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
        float sum = 0.0f;
        for (size_t k = 0; k < slots; ++k)
        {
            // The further a slot is behind the fullest one, the likelier it becomes. Counts {2, 0}
            // with skew 1 give 1 and 3, hence probabilities 0.25 and 0.75.
            probabilities[k] = std::pow(static_cast<float>(maxCount - counts[k] + 1), skewCoefficient);
            sum += probabilities[k];
        }
        for (float& probability : probabilities)
            probability /= sum;
        CountAdaptivePick(probabilities, counts, slots);
    }
    return counts;
}

std::vector<int32_t> RandomAdaptiveWeightedSampling(std::span<const float> weights, int32_t trialCount,
                                                    float skewCoefficient)
{
    std::vector<int32_t> counts(weights.size(), 0);
    std::vector<float> shares;
    std::vector<float> ratios;
    for (int32_t trial = 0; trial < trialCount; ++trial)
    {
        float maxRatio = 0.0f;
        // Ratios are rebuilt for each trial because the previous pick changed the counts; the two
        // vectors are reused between trials.
        SharesAndRatios(weights, counts, weights.size(), shares, ratios, maxRatio);
        CountAdaptivePick(AdaptiveProbabilities(ratios, shares, maxRatio, skewCoefficient), counts, weights.size());
    }
    return counts;
}

// Makes one adaptive pick without updating currentCounts, so the caller has to count the selected
// index before asking again. Weights {1, 3}, counts {2, 2} and skew 1 give 0.25 and 4.75, so index
// 1 is chosen with probability 0.95. A zero weight total or an empty count list leaves -1.
void RandomAdaptiveWeighted(const std::shared_ptr<IRandom>& random, std::span<const float> weights,
                            std::span<const int32_t> currentCounts, int32_t& selectedIndex, float skewCoefficient)
{
    selectedIndex = -1;
    float total = 0.0f;
    for (float weight : weights)
        total += weight;
    if (total == 0.0f)
        return;
    std::vector<float> shares;
    std::vector<float> ratios;
    float maxRatio = 0.0f;
    // Counts beyond the weights have a share of 0.
    SharesAndRatios(weights, currentCounts, currentCounts.size(), shares, ratios, maxRatio);
    maxRatio = std::max(0.0f, maxRatio);
    const std::vector<float> probabilities = AdaptiveProbabilities(ratios, shares, maxRatio, skewCoefficient);
    int32_t index = -1;
    RandomWeighted(random, probabilities, index);
    if (index >= 0 && static_cast<size_t>(index) < currentCounts.size())
        selectedIndex = index;
}

std::vector<int32_t> RandomAdaptiveDynamicWeightedSampling(
    int32_t slotCount, const std::function<std::vector<float>(const std::vector<int32_t>& counts)>& weightGetter,
    int32_t trialCount, float skewCoefficient, bool breakIfZero)
{
    const size_t slots = slotCount > 0 ? static_cast<size_t>(slotCount) : 0;
    std::vector<int32_t> counts(slots, 0);
    std::vector<float> shares;
    std::vector<float> ratios;
    for (int32_t trial = 0; trial < trialCount; ++trial)
    {
        // Asked again before each trial with the current counts, so the weights can react to
        // earlier picks, for example by dropping a full slot to zero.
        const std::vector<float> weights = weightGetter(counts);
        // An empty weight list also passes this test. Stopping here returns the counts gathered so
        // far, which then add up to less than trialCount.
        if (breakIfZero && std::all_of(weights.begin(), weights.end(), [](float w) { return w < ZERO_WEIGHT_LIMIT; }))
        {
            VDEBUG_LOG_ERROR(ALL_WEIGHTS_ZERO_MESSAGE);
            break;
        }
        float maxRatio = 0.0f;
        SharesAndRatios(weights, counts, weights.size(), shares, ratios, maxRatio);
        // A pick is counted only when it names both a returned weight and a slot.
        CountAdaptivePick(AdaptiveProbabilities(ratios, shares, maxRatio, skewCoefficient), counts,
                          std::min(weights.size(), slots));
    }
    return counts;
}

std::vector<int32_t> RandomSortedUniqueRangedArray(int32_t arrayLength, int32_t minValue, int32_t maxValue,
                                                   const std::shared_ptr<IRandom>& customRng)
{
    // Computed in 64 bits, since the distance between two int32 bounds can exceed the int32 range.
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    std::vector<int32_t> result;
    // Asking for at least as many values as exist returns the whole range, already sorted and
    // without a draw. An empty or reversed range with a non-negative length also lands here and
    // gives an empty result.
    if (arrayLength >= range)
    {
        for (int64_t value = minValue; value < maxValue; ++value)
            result.push_back(static_cast<int32_t>(value));
        return result;
    }
    if (arrayLength <= 0)
        return result;
    IRandom& random = *OrGlobal(customRng);
    result.reserve(static_cast<size_t>(arrayLength));
    // When more than half the range is wanted, redrawing duplicates would get slow, so values are
    // removed from a pool instead. Taking 6 of 10 gives 1.67 and uses the pool; 5 of 10 gives 2
    // and uses redraws, where each try still succeeds more than half the time.
    if (static_cast<float>(range) / static_cast<float>(arrayLength) < 2.0f)
    {
        std::vector<int32_t> pool;
        pool.reserve(static_cast<size_t>(range));
        for (int64_t value = minValue; value < maxValue; ++value)
            pool.push_back(static_cast<int32_t>(value));
        for (int32_t i = 0; i < arrayLength; ++i)
        {
            const int32_t drawn = random.NextInt(0, static_cast<int32_t>(pool.size()));
            // Guards the pool access against a custom source that returns an index outside the
            // requested range.
            const auto at = static_cast<size_t>(std::clamp<int32_t>(drawn, 0, static_cast<int32_t>(pool.size()) - 1));
            result.push_back(pool[at]);
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
        }
    }
    else
    {
        for (int32_t i = 0; i < arrayLength; ++i)
        {
            int32_t value = 0;
            do
                value = random.NextInt(minValue, maxValue);
            while (std::find(result.begin(), result.end(), value) != result.end());
            result.push_back(value);
        }
    }
    // Both branches append values in drawing order, so the sorted result depends on this step.
    std::sort(result.begin(), result.end());
    return result;
}

RandomIndexEnumerable RandomIndexEnumerate(int32_t length, const std::shared_ptr<IRandom>& customRandom)
{
    return RandomIndexEnumerable(length, customRandom);
}

RandomUshortIndexEnumerable RandomUshortIndexEnumerate(uint16_t length, const std::shared_ptr<IRandom>& customRandom)
{
    return RandomUshortIndexEnumerable(length, customRandom);
}

RandomIndexEnumerator GetRandomIndexEnumerator(uint16_t length) { return RandomIndexEnumerator(length, GlobalRng()); }

RandomUshortIndexEnumerator GetRandomUshortIndexEnumerator(uint16_t length)
{
    return RandomUshortIndexEnumerator(length, GlobalRng());
}

float NextGaussian(const std::shared_ptr<IRandom>& r, float mu, float sigma)
{
    IRandom& random = *OrGlobal(r);
    // Box-Muller: u1 sets the radius and u2 the angle, so their order matters for repeatable
    // results. With u1 = 0.1353 and u2 = 0.25 the radius is 2 and the sine 1, giving mu + 2 *
    // sigma. A u1 of 0 gives an infinite or NaN value.
    const float u1 = random.NextFloat();
    const float u2 = random.NextFloat();
    return std::sqrt(-2.0f * std::log(u1)) * std::sin(6.2831855f * u2) * sigma + mu;
}

float NextGaussian(float mu, float sigma) { return NextGaussian(GlobalRng(), mu, sigma); }

// Three independent normal deviates of equal spread favour no direction, so scaling them to length
// 1 gives a point spread evenly over the unit sphere. For example, (1, 2, 2) has length 3 and
// becomes (0.33, 0.67, 0.67). An all-zero triple is redrawn because it has no length to divide by.
void NextSphericalRandom(Engine::Vector3& result)
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float length = 0.0f;
    // Also redrawn: a triple with an infinite deviate (a first draw of 0), whose direction would be NaN.
    do
    {
        x = NextGaussian(0.0f, 1.0f);
        y = NextGaussian(0.0f, 1.0f);
        z = NextGaussian(0.0f, 1.0f);
        length = std::sqrt(x * x + y * y + z * z);
    } while ((x == 0.0f && y == 0.0f && z == 0.0f) || !std::isfinite(length));
    result = Engine::Vector3(x / length, y / length, z / length);
}

} // namespace Vesk::Utils::Helpers::Random::RandomHelper
