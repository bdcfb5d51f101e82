#pragma once

namespace Vesk::Rewards::Interface
{

/// Marks an instance that reward displays skip.
class IHiddenRewardInstance
{
public:
    virtual ~IHiddenRewardInstance() = default;
};

} // namespace Vesk::Rewards::Interface
