#pragma once

#include <functional>

namespace Vesk::Rewards::Interface
{

/// What a caller hands in with a claim to say how it is shown.
class IClaimMetaData
{
public:
    virtual ~IClaimMetaData() = default;

    /// A callback for the moment the claim window has opened (empty: none). The claimer and its window carry it and
    /// never call it.
    virtual const std::function<void()>& CallbackOnClaimWindowOpened() const = 0;
    virtual void SetCallbackOnClaimWindowOpened(std::function<void()> callback) = 0;
};

} // namespace Vesk::Rewards::Interface
