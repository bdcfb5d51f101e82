#pragma once

#include "currency/model/IUpdateCurrencyDisplayValue.h"
#include "platform/object/Object.h"
#include "platform/signals/Signal.h"

namespace Vesk::Rewards::CurrencyRewards
{

/// A claimer that reports the pending display update of every silent grant.
class IClaimCurrencyRewardUpdateValue
{
public:
    /// Raised with (the claimer, the pending update) for every silent grant.
    using SilentClaimEvent = Engine::Signal<Engine::Object*, Engine::Ptr<CurrencySystem::IUpdateCurrencyDisplayValue>>;

    virtual ~IClaimCurrencyRewardUpdateValue() = default;
    virtual SilentClaimEvent& OnSilentClaimEvent() = 0;
};

} // namespace Vesk::Rewards::CurrencyRewards
