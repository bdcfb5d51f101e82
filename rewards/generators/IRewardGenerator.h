#pragma once

namespace Vesk::Rewards::Generators
{

/// Marks what produces reward instances on demand.
class IRewardGenerator
{
public:
    virtual ~IRewardGenerator() = default;
};

} // namespace Vesk::Rewards::Generators
