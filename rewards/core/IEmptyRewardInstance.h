#pragma once

namespace Vesk::Rewards::Interface
{

/// Marks an instance that gives nothing: it is claimed without a claimer.
class IEmptyRewardInstance
{
public:
    virtual ~IEmptyRewardInstance() = default;
};

} // namespace Vesk::Rewards::Interface
