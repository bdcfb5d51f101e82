#pragma once

#include <cstdint>

namespace Vesk::Utils::Helpers::Random
{

/// A source of random values. A source keeps its own state: the same source in the same state gives the same
/// values. Integer ranges exclude max.
class IRandom
{
public:
    virtual ~IRandom() = default;

    /// A float between 0 and 1 (whether 1 can come up depends on the source).
    virtual float Next() = 0;
    /// true or false.
    virtual bool NextBool() = 0;
    /// 0 <= k < 2147483647.
    virtual int32_t NextInt() = 0;
    /// 0 <= k < max.
    virtual int32_t NextInt(int32_t max) = 0;
    /// min <= k < max.
    virtual int32_t NextInt(int32_t min, int32_t max) = 0;
    /// As Next.
    virtual float NextFloat() = 0;
    /// A float between 0 and max.
    virtual float NextFloat(float max) = 0;
    /// A float between min and max.
    virtual float NextFloat(float min, float max) = 0;
};

} // namespace Vesk::Utils::Helpers::Random
