#pragma once

namespace Vesk::Rewards::Generators
{

/// Whatever a caller hands to generation; every generator and preset also takes none.
class IRewardGeneratorContext
{
public:
    virtual ~IRewardGeneratorContext() = default;
};

} // namespace Vesk::Rewards::Generators
