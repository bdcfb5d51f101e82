#pragma once

#include "platform/object/Object.h"
#include "rewards/claiming/IClaimMetaData.h"

namespace Vesk::Rewards::Interface
{

/// What a claim window is opened with.
class IClaimWindowContext
{
public:
    virtual ~IClaimWindowContext() = default;

    /// The meta data of the claim the window shows.
    virtual Engine::Ptr<IClaimMetaData> MetaData() const = 0;
};

} // namespace Vesk::Rewards::Interface
