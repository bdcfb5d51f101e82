#pragma once

#include <memory>

#include "utils/random/IRandom.h"
#include "utils/random/StandardRandom.h"

namespace Vesk::Utils::Helpers::Random
{

/// A random source over a general-purpose generator, which may be shared with other users.
class SystemRandom : public IRandom
{
public:
    /// Over an existing generator (a missing one is replaced by a new unseeded generator).
    explicit SystemRandom(std::shared_ptr<StandardRandom> randomInstance);
    /// Over a new generator seeded with seed.
    explicit SystemRandom(int32_t seed);
    /// Over a new unseeded generator.
    SystemRandom();

    /// The generator drawn from.
    const std::shared_ptr<StandardRandom>& RandomInstance() const { return _randomInstance; }

    /// The generator's double in [0, 1), narrowed to float.
    float Next() override;
    /// An integer in [0, 2) equals 1.
    bool NextBool() override;
    /// 0 <= k < 2147483647.
    int32_t NextInt() override;
    /// 0 <= k < max.
    int32_t NextInt(int32_t max) override;
    /// min <= k < max.
    int32_t NextInt(int32_t min, int32_t max) override;
    /// As Next.
    float NextFloat() override;
    /// The double times max, computed in double and narrowed.
    float NextFloat(float max) override;
    /// (max - min) * u + min in single precision, u the double narrowed to float.
    float NextFloat(float min, float max) override;

private:
    std::shared_ptr<StandardRandom> _randomInstance;
};

} // namespace Vesk::Utils::Helpers::Random
