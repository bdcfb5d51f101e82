#pragma once

#include <string>

#include "platform/object/Object.h"

namespace Cogfront
{

/// The run-time flags of an offer definition: the timer that limits it and whether its first purchase is doubled.
class OfferDynamicData final : public Engine::Object
{
public:
    OfferDynamicData(std::string durationTimerID, bool doubleFirstPurchase)
        : _DurationTimerID(std::move(durationTimerID)), _DoubleFirstPurchase(doubleFirstPurchase)
    {
    }

    /// A new object with no timer and no doubling.
    static Engine::Ptr<OfferDynamicData> Default() { return Engine::MakeObject<OfferDynamicData>("", false); }

    /// The timer that limits the offer in time; empty when none does.
    const std::string& DurationTimerID() const { return _DurationTimerID; }
    void SetDurationTimerID(std::string timerID) { _DurationTimerID = std::move(timerID); }
    /// The first purchase gives twice the currencies.
    bool DoubleFirstPurchase() const { return _DoubleFirstPurchase; }
    void SetDoubleFirstPurchase(bool doubleFirstPurchase) { _DoubleFirstPurchase = doubleFirstPurchase; }

private:
    std::string _DurationTimerID;
    bool _DoubleFirstPurchase = false;
};

} // namespace Cogfront
