#pragma once

#include <cstdint>

namespace Vesk::Rewards::Generators
{

/// A bundle whose record is chosen by an index (a tier reached, a level).
class IRangeIndexBundleDefinition
{
public:
    virtual ~IRangeIndexBundleDefinition() = default;
    /// The lowest index the bundle covers.
    virtual int32_t MinIndex() const = 0;
    /// The highest index the bundle covers.
    virtual int32_t MaxIndex() const = 0;
};

} // namespace Vesk::Rewards::Generators
